// Which kind of NaN the machine's doubles mark by the top fraction bit. IEEE 754-2008 machines,
// the x87 among them, set it in a quiet NaN; MIPS before release 6 (outside its NaN-2008 mode)
// and PA-RISC set it in a signalling one. QUORVEL_LEGACY_NAN takes the second encoding on any
// machine, so that its mapping can be tried where the hardware has the first.
#pragma once

namespace RunTime {

enum class TNanEncoding { QuietBitSet, QuietBitClear };

#if defined(QUORVEL_LEGACY_NAN) || (defined(__mips__) && !defined(__mips_nan2008)) || defined(__hppa__)
inline constexpr TNanEncoding PlatformNanEncoding = TNanEncoding::QuietBitClear;
#else
inline constexpr TNanEncoding PlatformNanEncoding = TNanEncoding::QuietBitSet;
#endif

} // namespace RunTime
