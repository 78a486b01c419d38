#include "runtime/FormatFixed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace RunTime {

namespace {

constexpr int SignificantDigits = 18;

struct TDecimalDigits {
    char Digits[SignificantDigits]; // most significant first
    int Exponent;                   // the value is D0.D1D2... × 10^Exponent
};

// The C library's conversion is exact and rounds ties to even in the default rounding mode.
TDecimalDigits ExpandDigits(double Magnitude)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.*e", SignificantDigits - 1, Magnitude);
    // The point after the first digit is the numeric setting's, which may take several bytes.
    char* const Exponent = std::strchr(Text, 'e');
    TDecimalDigits Result{};
    std::copy_if(Text, Exponent, Result.Digits, [](char Character) { return Character >= '0' && Character <= '9'; });
    Result.Exponent = std::atoi(Exponent + 1);
    return Result;
}

} // namespace

std::string FormatFixed(double Value, int Decimals, char DecimalSeparator)
{
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";
    Decimals = std::max(Decimals, 0);

    const TDecimalDigits Expanded = ExpandDigits(std::fabs(Value));
    // Digits for the powers of ten from the highest integer place down to 10^-(Decimals + 1);
    // the last one is the first dropped digit.
    const int HighestPower = std::max(Expanded.Exponent, 0);
    std::string Digits;
    for (int Power = HighestPower; Power >= -(Decimals + 1); --Power) {
        const int Index = Expanded.Exponent - Power;
        Digits += (Index >= 0 && Index < SignificantDigits) ? Expanded.Digits[Index] : '0';
    }

    const bool RoundUp = Digits.back() >= '5';
    Digits.pop_back();
    if (RoundUp) {
        auto Position = Digits.rbegin();
        for (; Position != Digits.rend() && *Position == '9'; ++Position)
            *Position = '0';
        if (Position == Digits.rend())
            Digits.insert(Digits.begin(), '1');
        else
            ++*Position;
    }

    const bool Negative = Value < 0 && Digits.find_first_not_of('0') != std::string::npos;
    std::string Text = Negative ? "-" : "";
    const std::size_t IntegerDigits = Digits.size() - static_cast<std::size_t>(Decimals);
    const std::size_t FirstSignificant = std::min(Digits.find_first_not_of('0'), IntegerDigits - 1);
    Text.append(Digits, FirstSignificant, IntegerDigits - FirstSignificant);
    if (Decimals > 0) {
        Text += DecimalSeparator;
        Text.append(Digits, IntegerDigits, std::string::npos);
    }
    return Text;
}

} // namespace RunTime
