// The handler guard before any application object exists: an escaping error must neither crash
// nor vanish, so its message goes to the standard error stream and the guard returns.
#include "errors/Errors.h"
#include "screen/Application.h"
#include "screen/HandlerGuard.h"

#include <gtest/gtest.h>

#include <string>

TEST(HandlerGuardTest, ErrorWithoutApplicationGoesToStandardError)
{
    ASSERT_EQ(Application, nullptr);
    bool Ran = false;
    testing::internal::CaptureStderr();
    RunGuarded([&Ran] {
        Ran = true;
        throw RunTime::EZeroDivide();
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Floating point division by zero\n");
    EXPECT_TRUE(Ran);
}
