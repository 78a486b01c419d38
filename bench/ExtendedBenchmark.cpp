// The software extended type per operation against the x87 unit, and Boost's cpp_bin_float of
// the same format as a packaged software reference: throughput over 1024 independent pairs of
// full 64-bit significands. After the runs the medians are printed as multiples of the x87 time.
#include "extended/SoftExtended.h"

#include <benchmark/benchmark.h>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using RunTime::TSoftExtended;
using TBoostExtended = boost::multiprecision::cpp_bin_float_double_extended;

constexpr std::size_t PairCount = 1024;

// Every bit of the significand random, the exponent within a few binades of 1 so that no result
// is special; signs random for the sum and the quotient, positive for the square root.
std::vector<TSoftExtended> Operands(std::uint64_t Seed, bool Positive)
{
    std::mt19937_64 Generator(Seed);
    std::vector<TSoftExtended> Values(PairCount);
    for (TSoftExtended& Value : Values) {
        const auto Sign = static_cast<std::uint16_t>(Positive ? 0 : (Generator() & 1) << 15);
        const auto Exponent = static_cast<std::uint16_t>(0x3FFF - 8 + Generator() % 17);
        Value = TSoftExtended::FromBits(Sign | Exponent, Generator() | (std::uint64_t{1} << 63));
    }
    return Values;
}

template <typename TReal>
TReal Converted(TSoftExtended Value)
{
    if constexpr (std::is_same_v<TReal, TSoftExtended>) {
        return Value;
    } else {
        using std::ldexp;
        const int Exponent = (Value.SignExponentBits() & 0x7FFF) - 16383 - 63;
        const TReal Magnitude = ldexp(TReal(Value.SignificandBits()), Exponent);
        return (Value.SignExponentBits() & 0x8000) ? TReal(-Magnitude) : Magnitude;
    }
}

template <typename TReal>
std::vector<TReal> ConvertedAll(const std::vector<TSoftExtended>& Values)
{
    std::vector<TReal> Result;
    for (const TSoftExtended Value : Values)
        Result.push_back(Converted<TReal>(Value));
    return Result;
}

// fsqrt itself: sqrtl would add the C library's domain check.
long double SquareRoot(long double Value)
{
    asm("fsqrt" : "+t"(Value));
    return Value;
}

TSoftExtended SquareRoot(TSoftExtended Value)
{
    return Sqrt(Value);
}

TBoostExtended SquareRoot(const TBoostExtended& Value)
{
    return sqrt(Value);
}

enum class TOperation { Add, Multiply, Divide, Sqrt };

template <typename TReal, TOperation Operation>
void BM_Operation(benchmark::State& State)
{
    const std::vector<TReal> A = ConvertedAll<TReal>(Operands(1, Operation == TOperation::Sqrt));
    const std::vector<TReal> B = ConvertedAll<TReal>(Operands(2, false));
    std::vector<TReal> Result(PairCount);
    for (auto _ : State) {
        benchmark::DoNotOptimize(A.data());
        benchmark::DoNotOptimize(B.data());
        for (std::size_t i = 0; i < PairCount; ++i) {
            if constexpr (Operation == TOperation::Add)
                Result[i] = A[i] + B[i];
            else if constexpr (Operation == TOperation::Multiply)
                Result[i] = A[i] * B[i];
            else if constexpr (Operation == TOperation::Divide)
                Result[i] = A[i] / B[i];
            else
                Result[i] = SquareRoot(A[i]);
        }
        benchmark::ClobberMemory();
    }
    State.counters["seconds_per_operation"] = benchmark::Counter(
        static_cast<double>(State.iterations() * PairCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Latency rather than throughput: Horner's rule as the sine and cosine evaluate it, each step a
// product and a sum that wait for the one before.
template <typename TReal>
void BM_HornerChain(benchmark::State& State)
{
    const std::vector<TReal> Coefficients = ConvertedAll<TReal>(Operands(3, false));
    const TReal z = Converted<TReal>(TSoftExtended::FromBits(0x3FFD, 0xC90FDAA22168C235));
    for (auto _ : State) {
        TReal Sum = Coefficients[0];
        for (std::size_t i = 1; i < PairCount; ++i)
            Sum = Sum * z + Coefficients[i];
        benchmark::DoNotOptimize(Sum);
    }
    State.counters["seconds_per_step"] = benchmark::Counter(
        static_cast<double>(State.iterations() * (PairCount - 1)), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The console output as usual, then each operation's software times as multiples of the x87
// unit's: medians where repetitions give them, the single run otherwise.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (!Median && R.run_type == Run::RT_Aggregate)
                continue;
            const std::string Name = R.run_name.function_name;
            if (Median || !FMedians.contains(Name))
                FTimes[Name] = R.GetAdjustedRealTime();
            if (Median)
                FMedians.insert(Name);
        }
    }

    void PrintRatios() const
    {
        constexpr std::array<const char*, 5> Operations{"Add", "Multiply", "Divide", "Sqrt", "HornerChain"};
        constexpr std::array<const char*, 2> Types{"soft", "cpp_bin_float"};
        std::printf("\n%-10s %12s %14s\n", "x87 times", Types[0], Types[1]);
        for (const char* Operation : Operations) {
            const auto X87 = FTimes.find(std::string(Operation) + "/x87");
            if (X87 == FTimes.end())
                continue;
            std::printf("%-10s", Operation);
            for (const char* Type : Types) {
                const auto Other = FTimes.find(std::string(Operation) + "/" + Type);
                if (Other == FTimes.end())
                    std::printf(" %13s", "-");
                else
                    std::printf(" %12.2fx", Other->second / X87->second);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> FTimes;
    std::set<std::string> FMedians;
};

using TBenchmarkFunction = void (*)(benchmark::State&);

// One benchmark on the x87 unit, the software type and cpp_bin_float, named Name/type.
void Register(const std::string& Name, std::array<TBenchmarkFunction, 3> Functions)
{
    constexpr std::array<const char*, 3> Types{"/x87", "/soft", "/cpp_bin_float"};
    for (std::size_t i = 0; i < Types.size(); ++i)
        benchmark::RegisterBenchmark((Name + Types[i]).c_str(), Functions[i]);
}

template <TOperation Operation>
void RegisterOperation(const std::string& Name)
{
    Register(Name, {BM_Operation<long double, Operation>, BM_Operation<TSoftExtended, Operation>,
                    BM_Operation<TBoostExtended, Operation>});
}

} // namespace

int main(int argc, char** argv)
{
    RegisterOperation<TOperation::Add>("Add");
    RegisterOperation<TOperation::Multiply>("Multiply");
    RegisterOperation<TOperation::Divide>("Divide");
    RegisterOperation<TOperation::Sqrt>("Sqrt");
    Register("HornerChain", {BM_HornerChain<long double>, BM_HornerChain<TSoftExtended>, BM_HornerChain<TBoostExtended>});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
