// The centroid with its edges' terms computed in chunks over 0, 1 and 3 workers against the one
// loop: the same area and centroid bit for bit, or the same first fault with the same outputs
// written, on the hard cases of the one loop's tests and on random polygons.
#include "geometry/PolygonLibrary.h"

#include "errors/Errors.h"
#include "tests/support/RandomPolygon.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

using PolygonLibrary::TRealPoint;
using Polygon = std::vector<TRealPoint>;

// Everything a call leaves: the outputs' bits (written or not) and the class and message of its
// exception, if any.
struct TOutcome {
    std::uint64_t Area, CentroidX, CentroidY;
    std::string Failure;
    friend bool operator==(const TOutcome&, const TOutcome&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const TOutcome& Outcome)
    {
        return Out << std::bit_cast<double>(Outcome.Area) << " (" << std::bit_cast<double>(Outcome.CentroidX) << ", "
                   << std::bit_cast<double>(Outcome.CentroidY) << ") " << Outcome.Failure;
    }
};

template <typename TCall>
TOutcome OutcomeOf(TCall Call)
{
    double Area = 12345.5;
    TRealPoint Centroid{-7.25, 99.5};
    std::string Failure;
    try {
        Call(Area, Centroid);
    } catch (const RunTime::Exception& Error) {
        Failure = std::string(typeid(Error).name()) + ": " + Error.what();
    }
    return {std::bit_cast<std::uint64_t>(Area), std::bit_cast<std::uint64_t>(Centroid.x),
            std::bit_cast<std::uint64_t>(Centroid.y), Failure};
}

TOutcome OneLoop(const Polygon& Vertices)
{
    RunTime::TChunkWorkers NoWorkers(0);
    return OutcomeOf([&](double& Area, TRealPoint& Centroid) {
        PolygonLibrary::PolygonCentroid(Vertices, Area, Centroid, NoWorkers, std::numeric_limits<std::ptrdiff_t>::max());
    });
}

TOutcome Chunked(const Polygon& Vertices, RunTime::TChunkWorkers& Workers, std::ptrdiff_t ChunkEdges)
{
    return OutcomeOf([&](double& Area, TRealPoint& Centroid) {
        PolygonLibrary::PolygonCentroid(Vertices, Area, Centroid, Workers, ChunkEdges);
    });
}

const double Infinity = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Two far unit squares of opposite orientation cancel, leaving a tiny triangle's A2 = 2^-1020,
// so only the sums' own order gives the result, and the centroid overflows.
Polygon TinyAreaWithFarMoment()
{
    const double X = 1 << 20;
    const double E = std::ldexp(1.0, -510);
    return {{0, 0},  {X, 0},      {X + 1, 0},     {X + 1, 1}, {X, 1},  {X, 0}, {0, 0}, {-X, 0},
            {-X - 1, 0}, {-X - 1, 1}, {-X, 1}, {-X, 0}, {0, 0}, {E, 0}, {0, E}, {0, 0}};
}

struct THardCase {
    const char* Name;
    Polygon Vertices;
};

const THardCase HardCases[] = {
    {"ScaleneTriangle", {{8.1, 8.0}, {15.2, 290.1}, {440.7, 50.4}, {8.1, 8.0}}},
    {"ConvexOctagon", {{25, 70}, {45, 90}, {65, 90}, {85, 70}, {85, 50}, {65, 30}, {45, 30}, {25, 50}, {25, 70}}},
    {"UnclosedList", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}},
    {"ZeroArea", {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}},
    {"CrossTermOverflows", {{1e200, 1e200}, {-1e200, 1e200}, {0, -1e200}, {1e200, 1e200}}},
    {"RunningSumOverflows", {{0, 0}, {1e154, 0}, {1e154, 1e154}, {0, 1e154}, {0, 0}}},
    {"NotANumberVertex", {{0, 0}, {NaN, 0}, {1, 1}, {0, 0}}},
    {"InfiniteVertex", {{1, 1}, {Infinity, 2}, {1, 3}, {1, 1}}},
    {"CancellingSumsAndAFarMoment", TinyAreaWithFarMoment()},
};

class ChunkedCentroidHard : public ::testing::TestWithParam<std::tuple<int, std::ptrdiff_t, THardCase>> {};

TEST_P(ChunkedCentroidHard, LeavesWhatTheOneLoopLeaves)
{
    const auto& [Wanted, ChunkEdges, Case] = GetParam();
    RunTime::TChunkWorkers Workers(Wanted);
    ASSERT_EQ(Workers.Started(), Wanted);
    EXPECT_EQ(Chunked(Case.Vertices, Workers, ChunkEdges), OneLoop(Case.Vertices));
}

INSTANTIATE_TEST_SUITE_P(ChunksOfOneAndTwoEdges, ChunkedCentroidHard,
                         ::testing::Combine(::testing::Values(0, 1, 3), ::testing::Values(1, 2),
                                            ::testing::ValuesIn(HardCases)),
                         [](const auto& Info) {
                             return std::get<2>(Info.param).Name + std::string("InChunksOf") +
                                    std::to_string(std::get<1>(Info.param)) + "With" +
                                    std::to_string(std::get<0>(Info.param)) + "Workers";
                         });

// Coordinates over many binades and of both signs, so that the cross terms and the moments round
// and the sums cancel; up to a few thousand edges, so that chunks of 64 make many.
Polygon RandomPolygon(TRandomSequence& Sequence, std::int32_t MaxCount)
{
    return RandomClosedPolygon(Sequence, 3, MaxCount, [&] {
        const int Binade = Sequence.Whole(-30, 30);
        return TRealPoint{std::ldexp(Sequence.Real(-1, 1), Binade), std::ldexp(Sequence.Real(-1, 1), Binade)};
    });
}

class ChunkedCentroidRandom : public ::testing::TestWithParam<int> {};

TEST_P(ChunkedCentroidRandom, LeavesWhatTheOneLoopLeaves)
{
    RunTime::TChunkWorkers Workers(GetParam());
    TRandomSequence Sequence(20270104);
    for (int Case = 0; Case < 300; ++Case) {
        const Polygon Vertices = RandomPolygon(Sequence, Case % 10 == 0 ? 5000 : 300);
        for (const std::ptrdiff_t ChunkEdges : {1, 7, 64})
            ASSERT_EQ(Chunked(Vertices, Workers, ChunkEdges), OneLoop(Vertices))
                << "case " << Case << ", " << Vertices.size() << " entries, chunks of " << ChunkEdges;
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroOneAndThreeWorkers, ChunkedCentroidRandom, ::testing::Values(0, 1, 3),
                         [](const auto& Info) { return "With" + std::to_string(Info.param) + "Workers"; });

} // namespace
