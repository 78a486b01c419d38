/*
 * Pins the text each listed error class carries when it is thrown default-constructed, checks that
 * a handler for the base class catches a derived error with its text intact, and checks that the
 * base class hands back a caller's UTF-8 message unchanged.
 */
#include "errors/Errors.h"

#include "tests/support/ThrowsWithMessage.h"

namespace {

template <typename ExceptionClass>
void ExpectMessage(const char* Message)
{
    EXPECT_TRUE(ThrowsWithMessage<ExceptionClass>([] { throw ExceptionClass(); }, Message));
}

TEST(RunTimeErrors, CarryTheirFixedMessages)
{
    ExpectMessage<RunTime::ERangeError>("Range check error");
    ExpectMessage<RunTime::EIntOverflow>("Integer overflow");
    ExpectMessage<RunTime::EInvalidOp>("Invalid floating point operation");
    ExpectMessage<RunTime::EZeroDivide>("Floating point division by zero");
    ExpectMessage<RunTime::EOverflow>("Floating point overflow");
    ExpectMessage<RunTime::EOutOfMemory>("Out of memory");
}

// The error box catches every error as the base class.
TEST(RunTimeErrors, DeriveFromTheBaseClass)
{
    try {
        throw RunTime::EZeroDivide();
    } catch (const RunTime::Exception& Error) {
        EXPECT_STREQ(Error.what(), "Floating point division by zero");
        return;
    }
    ADD_FAILURE() << "EZeroDivide was not caught as RunTime::Exception";
}

TEST(RunTimeErrors, KeepAnUtf8MessageByteForByte)
{
    // ä and ² take two bytes each in UTF-8, so a conversion to a one-byte code page would show up
    // here.
    const RunTime::Exception Error("Fläche = 2 units\u00B2");
    EXPECT_STREQ(Error.what(), "Fläche = 2 units\u00B2");
}

} // namespace
