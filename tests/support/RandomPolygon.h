// Random test cases that are the same on every run and with every compiler: a fixed linear
// congruential sequence, and closed polygons of a random number of vertices drawn from it.
#pragma once

#include <cstdint>
#include <vector>

class TRandomSequence {
public:
    explicit TRandomSequence(std::uint32_t Seed) : FState(Seed) {}

    // Low to High inclusive, from the upper 24 bits of the state.
    std::int32_t Whole(std::int32_t Low, std::int32_t High)
    {
        return Low + static_cast<std::int32_t>((Step() >> 8) % static_cast<std::uint32_t>(High - Low + 1));
    }

    // Low to High inclusive for ranges beyond 32 bits: the state is spread over 64 bits first.
    std::int64_t Wide(std::int64_t Low, std::int64_t High)
    {
        const std::uint32_t State = Step();
        const std::uint64_t Bits = (std::uint64_t{State} << 32) ^ (State * 2654435761u);
        return Low + static_cast<std::int64_t>(Bits % static_cast<std::uint64_t>(High - Low + 1));
    }

    // Low up to High, in steps of (High - Low) / 2^24.
    double Real(double Low, double High) { return Low + (High - Low) * static_cast<double>(Step() >> 8) / 16777216.0; }

private:
    std::uint32_t Step()
    {
        FState = FState * 1664525u + 1013904223u;
        return FState;
    }

    std::uint32_t FState;
};

// MinCount to MaxCount vertices, each made by Vertex(), then the first again to close the list.
template <typename TMakeVertex>
auto RandomClosedPolygon(TRandomSequence& Sequence, std::int32_t MinCount, std::int32_t MaxCount, TMakeVertex Vertex)
{
    std::vector<decltype(Vertex())> Polygon;
    const std::int32_t Count = Sequence.Whole(MinCount, MaxCount);
    for (std::int32_t i = 0; i < Count; ++i)
        Polygon.push_back(Vertex());
    Polygon.push_back(Polygon.front());
    return Polygon;
}
