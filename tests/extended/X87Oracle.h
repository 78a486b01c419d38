// The x87 unit of this machine as the oracle for the software extended type: the same operation
// on both, compared bit for bit together with the invalid, zero-divide and overflow flags.
#pragma once

#include "extended/SoftExtended.h"

#include <cfenv>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <string>

namespace X87Oracle {

using RunTime::TSoftExtended;

inline TSoftExtended FromHardware(long double Value)
{
    std::uint64_t Significand;
    std::uint16_t SignExponent;
    std::memcpy(&Significand, &Value, sizeof Significand);
    std::memcpy(&SignExponent, reinterpret_cast<const char*>(&Value) + sizeof Significand, sizeof SignExponent);
    return TSoftExtended::FromBits(SignExponent, Significand);
}

inline long double ToHardware(TSoftExtended Value)
{
    long double Result = 0;
    const std::uint64_t Significand = Value.SignificandBits();
    const std::uint16_t SignExponent = Value.SignExponentBits();
    std::memcpy(&Result, &Significand, sizeof Significand);
    std::memcpy(reinterpret_cast<char*>(&Result) + sizeof Significand, &SignExponent, sizeof SignExponent);
    return Result;
}

// The fault flags in the software type's bit places.
inline unsigned HardwareFaults()
{
    const int Flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return ((Flags & FE_INVALID) ? RunTime::InvalidFault : 0u) | ((Flags & FE_DIVBYZERO) ? RunTime::ZeroDivideFault : 0u) |
           ((Flags & FE_OVERFLOW) ? RunTime::OverflowFault : 0u);
}

inline void ClearAllFaults()
{
    std::feclearexcept(FE_ALL_EXCEPT);
    RunTime::ClearSoftFaults();
}

// A result and the faults that its operation raised.
struct TOutcome {
    std::uint16_t SignExponent;
    std::uint64_t Significand;
    unsigned Faults;
    bool operator==(const TOutcome&) const = default;
};

inline std::string Describe(const TOutcome& Outcome)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%04x:%016llx faults %x", Outcome.SignExponent,
                  static_cast<unsigned long long>(Outcome.Significand), Outcome.Faults);
    return Text;
}

inline std::string Hex(long double Value)
{
    const TSoftExtended Bits = FromHardware(Value);
    return Describe({Bits.SignExponentBits(), Bits.SignificandBits(), 0}).substr(0, 21);
}

enum class TOperation { Add, Subtract, Multiply, Divide, Sqrt, ToDouble, RoundToInt64, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

const char* OperationName(TOperation Operation);

// The operation on the x87 unit and on the software type from clear flags; a result of another
// type than the extended one lies in the low word. Sqrt, ToDouble and RoundToInt64 ignore B.
TOutcome Hardware(TOperation Operation, long double A, long double B);
TOutcome Soft(TOperation Operation, TSoftExtended A, TSoftExtended B);

// Add or Multiply with a double second operand, which long double arithmetic converts on the way
// and the software type takes as it is.
TOutcome HardwareWithDouble(TOperation Operation, long double A, double B);
TOutcome SoftWithDouble(TOperation Operation, TSoftExtended A, double B);

} // namespace X87Oracle
