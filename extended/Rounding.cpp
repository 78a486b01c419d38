/*
 * Throws out of line on behalf of RoundToInt32, whose inline body then holds only a call.
 */
#include "extended/Rounding.h"

#include "errors/Errors.h"

namespace RunTime {

void RaiseInvalidOp()
{
    throw EInvalidOp();
}

} // namespace RunTime
