// Checks both halves of an error: its class and its message text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>

// The class may come from a table's row at run time; a class derived from it does not count.
template <typename Action>
::testing::AssertionResult ThrowsWithMessage(Action&& Run, const std::type_info& ExceptionClass,
                                             const std::string& Message)
{
    try {
        Run();
    } catch (const std::exception& Error) {
        if (typeid(Error) != ExceptionClass)
            return ::testing::AssertionFailure() << "threw " << typeid(Error).name() << ": " << Error.what();
        if (Error.what() != Message)
            return ::testing::AssertionFailure() << "message \"" << Error.what() << "\", expected \"" << Message << "\"";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "threw nothing";
}

template <typename ExceptionClass, typename Action>
::testing::AssertionResult ThrowsWithMessage(Action&& Run, const std::string& Message)
{
    return ThrowsWithMessage(std::forward<Action>(Run), typeid(ExceptionClass), Message);
}
