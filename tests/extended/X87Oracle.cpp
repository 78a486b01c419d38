/*
 * Runs one operation either on the x87 unit or on the software type and packs the result and the
 * faults it raised into a TOutcome, so that the two sides compare with ==. Each run clears the
 * faults of both sides, computes, then reads the flags of its own side, and that order must hold.
 * Extended results fill both words, while doubles, integers and truth values go through LowWord.
 */
#include "tests/extended/X87Oracle.h"

#include "extended/FloatFaults.h"


namespace X87Oracle {

namespace {

// T may have at most 8 bytes, or the copy would run past Bits. The double 1.0 gives
// 3ff0000000000000 with a zero SignExponent.
template <typename T>
TOutcome LowWord(T Value, unsigned Faults)
{
    std::uint64_t Bits = 0;
    std::memcpy(&Bits, &Value, sizeof Value);
    return {0, Bits, Faults};
}

// For 1.0 the words are 3fff and 8000000000000000, the leading one of the significand being
// explicit.
TOutcome Extended(TSoftExtended Value, unsigned Faults)
{
    return {Value.SignExponentBits(), Value.SignificandBits(), Faults};
}

// The flags of fcomi (ordered, what g++ emits for <) or fucomi (quiet, for ==): carry for less
// or unordered, zero for equal or unordered, parity for unordered alone.
struct TFlags {
    bool Carry, Zero, Parity;
};

TFlags HardwareCompare(long double A, long double B, bool Ordered)
{
    TFlags Flags;
    // The two instructions differ in their faults: fcomi raises invalid for a quiet NaN too,
    // fucomi only for a signaling one. Being volatile keeps the asm, and so its faults, even where
    // the flags go unused.
    if (Ordered)
        asm volatile("fcomi %%st(1), %%st" : "=@ccc"(Flags.Carry), "=@ccz"(Flags.Zero), "=@ccp"(Flags.Parity) : "t"(A), "u"(B));
    else
        asm volatile("fucomi %%st(1), %%st" : "=@ccc"(Flags.Carry), "=@ccz"(Flags.Zero), "=@ccp"(Flags.Parity) : "t"(A), "u"(B));
    return Flags;
}

bool HardwareRelation(TOperation Operation, long double A, long double B)
{
    const bool Ordered = Operation != TOperation::Equal && Operation != TOperation::NotEqual;
    const TFlags Flags = HardwareCompare(A, B, Ordered);
    // An unordered compare sets carry, zero and parity together, so carry and zero count only with
    // parity clear. For 1 and 2 only carry is set, giving Less; with a NaN all three relations are
    // false.
    const bool Less = Flags.Carry && !Flags.Parity;
    const bool Equal = Flags.Zero && !Flags.Parity;
    const bool Greater = !Flags.Carry && !Flags.Zero && !Flags.Parity;
    switch (Operation) {
    case TOperation::Less: return Less;
    case TOperation::LessEqual: return Less || Equal;
    case TOperation::Greater: return Greater;
    case TOperation::GreaterEqual: return Greater || Equal;
    case TOperation::Equal: return Equal;
    // NotEqual lands here and so holds for a NaN operand.
    default: return !Equal;
    }
}

bool SoftRelation(TOperation Operation, TSoftExtended A, TSoftExtended B)
{
    // Calls the operator under test for each relation instead of deriving one from another.
    switch (Operation) {
    case TOperation::Less: return A < B;
    case TOperation::LessEqual: return A <= B;
    case TOperation::Greater: return A > B;
    case TOperation::GreaterEqual: return A >= B;
    case TOperation::Equal: return A == B;
    default: return A != B;
    }
}

} // namespace

const char* OperationName(TOperation Operation)
{
    // Indexed by the enumerator's value, so the order must follow TOperation: Sqrt is 4 and gives
    // "sqrt". An enumerator added without a name would read past the end.
    constexpr const char* Names[] = {"+", "-", "*", "/", "sqrt", "double", "int64", "<", "<=", ">", ">=", "==", "!="};
    return Names[static_cast<int>(Operation)];
}

TOutcome Hardware(TOperation Operation, long double A, long double B)
{
    ClearAllFaults();
    RunTime::PinFloat(A);
    RunTime::PinFloat(B);
    long double Result = 0;
    switch (Operation) {
    case TOperation::Add: Result = A + B; break;
    case TOperation::Subtract: Result = A - B; break;
    case TOperation::Multiply: Result = A * B; break;
    case TOperation::Divide: Result = A / B; break;
    case TOperation::Sqrt: asm("fsqrt" : "=t"(Result) : "0"(A)); break;
    case TOperation::ToDouble: {
        double Converted = static_cast<double>(A);
        RunTime::PinFloat(Converted);
        return LowWord(Converted, HardwareFaults());
    }
    case TOperation::RoundToInt64: {
        std::int64_t Rounded;
        // fistpll pops A off the register stack, which the "st" clobber tells the compiler. It
        // rounds by the current rounding mode; NaN or a value out of range raises invalid and
        // stores 8000000000000000.
        asm volatile("fistpll %0" : "=m"(Rounded) : "t"(A) : "st");
        return LowWord(Rounded, HardwareFaults());
    }
    default: {
        const bool Holds = HardwareRelation(Operation, A, B);
        return LowWord(static_cast<std::uint64_t>(Holds), HardwareFaults());
    }
    }
    RunTime::PinFloat(Result);
    return Extended(FromHardware(Result), HardwareFaults());
}

TOutcome Soft(TOperation Operation, TSoftExtended A, TSoftExtended B)
{
    ClearAllFaults();
    TSoftExtended Result;
    switch (Operation) {
    case TOperation::Add: Result = A + B; break;
    case TOperation::Subtract: Result = A - B; break;
    case TOperation::Multiply: Result = A * B; break;
    case TOperation::Divide: Result = A / B; break;
    case TOperation::Sqrt: Result = Sqrt(A); break;
    case TOperation::ToDouble: {
        // The result gets its own statement because a call's arguments are evaluated in no fixed
        // order, and the faults could otherwise be read before the conversion ran.
        const double Converted = static_cast<double>(A);
        return LowWord(Converted, RunTime::PendingSoftFaults());
    }
    case TOperation::RoundToInt64: {
        const std::int64_t Rounded = A.RoundToInt64();
        return LowWord(Rounded, RunTime::PendingSoftFaults());
    }
    default: {
        const bool Holds = SoftRelation(Operation, A, B);
        return LowWord(static_cast<std::uint64_t>(Holds), RunTime::PendingSoftFaults());
    }
    }
    return Extended(Result, RunTime::PendingSoftFaults());
}

TOutcome HardwareWithDouble(TOperation Operation, long double A, double B)
{
    ClearAllFaults();
    // The x87 instructions with a double in memory, as the compilers emit for long double and
    // double: written in C, clang computed both the sum and the product and selected one, and the
    // other's faults (0 × ∞ beside 0 + ∞) were counted too.
    long double Result;
    // Any operation other than Add multiplies, here and in SoftWithDouble alike.
    if (Operation == TOperation::Add)
        asm volatile("faddl %2" : "=t"(Result) : "0"(A), "m"(B));
    else
        asm volatile("fmull %2" : "=t"(Result) : "0"(A), "m"(B));
    return Extended(FromHardware(Result), HardwareFaults());
}

TOutcome SoftWithDouble(TOperation Operation, TSoftExtended A, double B)
{
    ClearAllFaults();
    const TSoftExtended Result = Operation == TOperation::Add ? A + B : A * B;
    return Extended(Result, RunTime::PendingSoftFaults());
}

} // namespace X87Oracle
