/*
 * Fixes the message of each run-time error: the derived constructors pass their text to Exception,
 * which owns it and returns it from what().
 */
#include "errors/Errors.h"

#include <utility>

namespace RunTime {

Exception::Exception(std::string Message) : FMessage(std::move(Message)) {}

const char* Exception::what() const noexcept
{
    // Points into this object's own string, so the text must be copied if it is to outlive the
    // exception.
    return FMessage.c_str();
}

ERangeError::ERangeError() : Exception("Range check error") {}
EIntOverflow::EIntOverflow() : Exception("Integer overflow") {}
EInvalidOp::EInvalidOp() : Exception("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : Exception("Floating point division by zero") {}
EOverflow::EOverflow() : Exception("Floating point overflow") {}
EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}

} // namespace RunTime
