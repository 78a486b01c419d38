// Checks both halves of an error: its class and its message text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

template <typename ExceptionClass, typename Action>
::testing::AssertionResult ThrowsWithMessage(Action&& Run, const std::string& Message)
{
    try {
        Run();
    } catch (const ExceptionClass& Error) {
        if (typeid(Error) != typeid(ExceptionClass))
            return ::testing::AssertionFailure() << "threw a class derived from the expected one: " << typeid(Error).name();
        if (Error.what() != Message)
            return ::testing::AssertionFailure() << "message \"" << Error.what() << "\", expected \"" << Message << "\"";
        return ::testing::AssertionSuccess();
    } catch (const std::exception& Error) {
        return ::testing::AssertionFailure() << "threw " << typeid(Error).name() << ": " << Error.what();
    }
    return ::testing::AssertionFailure() << "threw nothing";
}

// The same for a class that a table's row gives at run time.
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
