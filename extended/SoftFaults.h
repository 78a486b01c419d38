// Sticky fault flags of the software extended type, kept per thread like the hardware's status
// word and at the same bit places, so the fault watch can OR the two. Beside the sticky set the
// first fault since the last clearing is kept, since a trap would have raised that one.
#pragma once

namespace RunTime {

inline constexpr unsigned InvalidFault = 0x01;
inline constexpr unsigned ZeroDivideFault = 0x04;
inline constexpr unsigned OverflowFault = 0x08;

struct TSoftFaultFlags {
    unsigned Raised = 0;
    unsigned First = 0;
};

inline thread_local TSoftFaultFlags SoftFaultFlags;

// Called only off the fast paths, where an operand or a result is special.
[[gnu::cold, gnu::noinline]] inline void RaiseSoftFault(unsigned Fault) noexcept
{
    if (SoftFaultFlags.Raised == 0)
        SoftFaultFlags.First = Fault;
    SoftFaultFlags.Raised |= Fault;
}

inline void ClearSoftFaults() noexcept
{
    SoftFaultFlags = {};
}

inline unsigned PendingSoftFaults() noexcept
{
    return SoftFaultFlags.Raised;
}

inline unsigned FirstSoftFault() noexcept
{
    return SoftFaultFlags.First;
}

} // namespace RunTime
