// Unsigned 128-bit arithmetic modulo 2^128 for the software extended type and the segment
// clipping: 64 × 64-bit products, shifts, sums and the division by a 64-bit divisor.
// TWide128 is the compiler's own 128-bit integer where it has one (every 64-bit target of g++
// and clang) and TPortableWide, two 64-bit words, elsewhere (32-bit targets) or when the build
// asks for it (QUORVEL_PORTABLE_WIDE).
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace RunTime {

class TPortableWide {
public:
    constexpr TPortableWide() = default;
    constexpr TPortableWide(std::uint64_t Low) : FLow(Low) {}

    static constexpr TPortableWide FromWords(std::uint64_t High, std::uint64_t Low)
    {
        TPortableWide Result(Low);
        Result.FHigh = High;
        return Result;
    }

    // Like the built-in integers' conversion: the value modulo 2^64.
    explicit constexpr operator std::uint64_t() const { return FLow; }

    // With the high word first, the members order as the value does.
    friend constexpr bool operator==(TPortableWide, TPortableWide) = default;
    friend constexpr std::strong_ordering operator<=>(TPortableWide, TPortableWide) = default;

    friend constexpr TPortableWide operator+(TPortableWide A, TPortableWide B)
    {
        const std::uint64_t Low = A.FLow + B.FLow;
        return FromWords(A.FHigh + B.FHigh + (Low < A.FLow), Low);
    }
    friend constexpr TPortableWide operator-(TPortableWide A, TPortableWide B)
    {
        return FromWords(A.FHigh - B.FHigh - (A.FLow < B.FLow), A.FLow - B.FLow);
    }
    // The low 128 bits of the product; the high words' products only reach the high word.
    friend constexpr TPortableWide operator*(TPortableWide A, TPortableWide B)
    {
        TPortableWide Result = Product(A.FLow, B.FLow);
        Result.FHigh += A.FHigh * B.FLow + A.FLow * B.FHigh;
        return Result;
    }
    // A divisor of 64 bits is all the callers need; it must not be 0.
    friend constexpr TPortableWide operator/(TPortableWide A, std::uint64_t Divisor)
    {
        std::uint64_t Remainder = 0;
        return Divide(A, Divisor, Remainder);
    }
    friend constexpr TPortableWide operator%(TPortableWide A, std::uint64_t Divisor)
    {
        std::uint64_t Remainder = 0;
        Divide(A, Divisor, Remainder);
        return Remainder;
    }

    friend constexpr TPortableWide operator&(TPortableWide A, TPortableWide B)
    {
        return FromWords(A.FHigh & B.FHigh, A.FLow & B.FLow);
    }
    friend constexpr TPortableWide operator|(TPortableWide A, TPortableWide B)
    {
        return FromWords(A.FHigh | B.FHigh, A.FLow | B.FLow);
    }
    friend constexpr TPortableWide operator^(TPortableWide A, TPortableWide B)
    {
        return FromWords(A.FHigh ^ B.FHigh, A.FLow ^ B.FLow);
    }
    friend constexpr TPortableWide operator~(TPortableWide A) { return FromWords(~A.FHigh, ~A.FLow); }

    // Shift from 0 to 127, as for the built-in type.
    friend constexpr TPortableWide operator<<(TPortableWide A, int Shift)
    {
        if (Shift >= 64)
            return FromWords(A.FLow << (Shift - 64), 0);
        if (Shift == 0)
            return A;
        return FromWords((A.FHigh << Shift) | (A.FLow >> (64 - Shift)), A.FLow << Shift);
    }
    friend constexpr TPortableWide operator>>(TPortableWide A, int Shift)
    {
        if (Shift >= 64)
            return TPortableWide(A.FHigh >> (Shift - 64));
        if (Shift == 0)
            return A;
        return FromWords(A.FHigh >> Shift, (A.FLow >> Shift) | (A.FHigh << (64 - Shift)));
    }

    constexpr TPortableWide& operator+=(TPortableWide B) { return *this = *this + B; }
    constexpr TPortableWide& operator-=(TPortableWide B) { return *this = *this - B; }
    constexpr TPortableWide& operator|=(TPortableWide B) { return *this = *this | B; }
    constexpr TPortableWide& operator<<=(int Shift) { return *this = *this << Shift; }
    constexpr TPortableWide& operator>>=(int Shift) { return *this = *this >> Shift; }

private:
    // The full product from four 32 × 32-bit ones; no partial sum can carry out of 64 bits.
    static constexpr TPortableWide Product(std::uint64_t A, std::uint64_t B)
    {
        constexpr std::uint64_t Mask = 0xFFFFFFFF;
        const std::uint64_t LowLow = (A & Mask) * (B & Mask);
        const std::uint64_t HighLow = (A >> 32) * (B & Mask);
        const std::uint64_t LowHigh = (A & Mask) * (B >> 32);
        const std::uint64_t HighHigh = (A >> 32) * (B >> 32);
        const std::uint64_t Middle = (LowLow >> 32) + (HighLow & Mask) + (LowHigh & Mask);
        return FromWords(HighHigh + (HighLow >> 32) + (LowHigh >> 32) + (Middle >> 32), (Middle << 32) | (LowLow & Mask));
    }

    // The high word divides on its own; its remainder and the low word then form a two-word
    // dividend whose quotient fits one word.
    static constexpr TPortableWide Divide(TPortableWide A, std::uint64_t Divisor, std::uint64_t& Remainder)
    {
        const std::uint64_t High = A.FHigh / Divisor;
        return FromWords(High, DivideTwoWords(A.FHigh % Divisor, A.FLow, Divisor, Remainder));
    }

    // (High × 2^64 + Low) ÷ Divisor for High < Divisor, in two steps of 32-bit digits on the
    // normalised divisor, each digit estimated from the leading ones and corrected at most twice
    // (Knuth's algorithm D, as in Hacker's Delight's divlu).
    static constexpr std::uint64_t DivideTwoWords(std::uint64_t High, std::uint64_t Low, std::uint64_t Divisor,
                                                  std::uint64_t& Remainder)
    {
        constexpr std::uint64_t Base = std::uint64_t{1} << 32;
        constexpr std::uint64_t Mask = Base - 1;
        const int Shift = std::countl_zero(Divisor);
        Divisor <<= Shift;
        const std::uint64_t DivisorHigh = Divisor >> 32;
        const std::uint64_t DivisorLow = Divisor & Mask;
        const std::uint64_t Numerator = Shift == 0 ? High : (High << Shift) | (Low >> (64 - Shift));
        Low <<= Shift;
        const auto Digit = [&](std::uint64_t Upper, std::uint64_t Next) {
            std::uint64_t Quotient = Upper / DivisorHigh;
            std::uint64_t Rest = Upper - Quotient * DivisorHigh;
            while (Quotient >= Base || Quotient * DivisorLow > ((Rest << 32) | Next)) {
                --Quotient;
                Rest += DivisorHigh;
                if (Rest >= Base)
                    break;
            }
            return Quotient;
        };
        const std::uint64_t QuotientHigh = Digit(Numerator, Low >> 32);
        const std::uint64_t Middle = (Numerator << 32) + (Low >> 32) - QuotientHigh * Divisor;
        const std::uint64_t QuotientLow = Digit(Middle, Low & Mask);
        Remainder = ((Middle << 32) + (Low & Mask) - QuotientLow * Divisor) >> Shift;
        return (QuotientHigh << 32) | QuotientLow;
    }

    std::uint64_t FHigh = 0;
    std::uint64_t FLow = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(QUORVEL_PORTABLE_WIDE)
__extension__ typedef unsigned __int128 TWide128;
#else
using TWide128 = TPortableWide;
#endif

} // namespace RunTime
