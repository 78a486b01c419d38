/*
 * Throws EInvalidOp from a function that never returns to its caller.
 */
#include "runtime/Rounding.h"

#include "runtime/Errors.h"

namespace RunTime {

void RaiseInvalidOp()
{
    throw EInvalidOp();
}

} // namespace RunTime
