// Each interaction as the user meets it on an X server: from the input sent through XTest (a
// click's release, which acts, after its press) to the last drawing on the picture that DAMAGE
// reports, for every shape button's click and a typed N,
// beside a Qt Widgets peer that repaints a 600 × 400 image on the same input
// (bench/ImageRepaintWindow.cpp). Both run side by side for the whole run. Each block times
// BlockSize inputs on one and then on the other, the order turned from block to block, so that
// what the shared machine does meanwhile falls on both; every block prints each one's minimum and
// median and the program's over the peer's.
#include "bench/ChildProgram.h"
#include "bench/InteractionWatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int BlockSize = 10;
constexpr int Blocks = 6;

struct TPoint {
    int x;
    int y;
};

// Window coordinates of the program's layout: the shape buttons' and the N field's centres, and
// the picture (the display panel at (135, 4), the picture at (47, 35) within it).
constexpr TPoint TriangleButton{65, 22};
constexpr TPoint OctagonButton{65, 57};
constexpr TPoint CircleButton{65, 119};
constexpr TPoint NonConvex1Button{65, 172};
constexpr TPoint NonConvex2Button{65, 200};
constexpr TPoint NField{48, 91};
constexpr TArea Picture{182, 39, 600, 400};

constexpr xcb_keysym_t BackSpace = 0xff08;

// One window under test: the program's or the peer's, which takes the same input at the same
// window coordinates.
class TTarget {
public:
    TTarget(TInteractionWatch& Watch, const TWindowPlace& Place) : FWatch(Watch), FPlace(Place) {}

    void Focus() { FWatch.Focus(FPlace.Window); }
    void Click(TPoint At)
    {
        MoveTo(At);
        FWatch.Click(ScreenPicture());
    }
    // A Latin-1 character is its own keysym.
    void Type(const std::string& Digits)
    {
        for (char Digit : Digits)
            FWatch.Key(static_cast<xcb_keysym_t>(Digit), ScreenPicture());
    }
    void Erase() { FWatch.Key(BackSpace, ScreenPicture()); }
    void SelectAll() { FWatch.KeyWithControl('a', ScreenPicture()); }

    double TimedClick(TPoint At)
    {
        MoveTo(At);
        return FWatch.TimedClick(ScreenPicture());
    }
    double TimedDigit(char Digit) { return FWatch.TimedKey(static_cast<xcb_keysym_t>(Digit), ScreenPicture()); }

    // The N field's text replaced by Text, the circle shown at it.
    void SetN(const std::string& Text)
    {
        Click(CircleButton);
        Click(NField);
        SelectAll();
        if (Text.empty())
            Erase();
        else
            Type(Text);
    }

private:
    void MoveTo(TPoint At) { FWatch.MoveTo(FPlace.Area.Left + At.x, FPlace.Area.Top + At.y); }
    TArea ScreenPicture() const
    {
        return {FPlace.Area.Left + Picture.Left, FPlace.Area.Top + Picture.Top, Picture.Width, Picture.Height};
    }

    TInteractionWatch& FWatch;
    TWindowPlace FPlace;
};

// The program and the peer, started once, the program's window centred on the wide screen and
// the peer's at its top-left corner.
struct TSession {
    TInteractionWatch Watch;
    TChildProgram Program{QUORVEL_PROGRAM};
    TWindowPlace ProgramWindow = Watch.AwaitWindow();
    TChildProgram Peer{IMAGE_REPAINT_WINDOW};
    TWindowPlace PeerWindow = Watch.AwaitWindow();
};

TSession& Session()
{
    static const std::unique_ptr<TSession> Started = std::make_unique<TSession>();
    return *Started;
}

// One interaction: what is set once per block, and one timed input with what undoes it.
struct TInteraction {
    std::string Name;
    void (*Prepare)(TTarget&, const TInteraction&);
    double (*Sample)(TTarget&, const TInteraction&);
    TPoint Button;
    TPoint Partner;
    std::string NText;
};

// A shape button's click, each from another shape's display; the circle shows N = 50, the N
// field's first text.
void PrepareClick(TTarget& Target, const TInteraction&)
{
    Target.SetN("50");
}

double SampleClick(TTarget& Target, const TInteraction& I)
{
    Target.Click(I.Partner);
    return Target.TimedClick(I.Button);
}

// N typed by its last digit, the field holding the others; the digit is erased after each.
void PrepareTypedN(TTarget& Target, const TInteraction& I)
{
    Target.SetN(I.NText.substr(0, I.NText.size() - 1));
}

double SampleTypedN(TTarget& Target, const TInteraction& I)
{
    const double Seconds = Target.TimedDigit(I.NText.back());
    Target.Erase();
    return Seconds;
}

std::vector<TInteraction> Interactions()
{
    std::vector<TInteraction> List{
        {"Triangle", PrepareClick, SampleClick, TriangleButton, OctagonButton, {}},
        {"Octagon", PrepareClick, SampleClick, OctagonButton, CircleButton, {}},
        {"Circle", PrepareClick, SampleClick, CircleButton, NonConvex1Button, {}},
        {"NonConvex1", PrepareClick, SampleClick, NonConvex1Button, NonConvex2Button, {}},
        {"NonConvex2", PrepareClick, SampleClick, NonConvex2Button, TriangleButton, {}},
    };
    for (const char* N : {"3", "999", "4096", "65536"})
        List.push_back({std::string("TypedN/") + N, PrepareTypedN, SampleTypedN, {}, {}, N});
    return List;
}

struct TFigures {
    double Minimum;
    double Median;
};

TFigures Figures(std::vector<double> Seconds)
{
    std::sort(Seconds.begin(), Seconds.end());
    const std::size_t Middle = Seconds.size() / 2;
    const double Median = Seconds.size() % 2 == 1 ? Seconds[Middle] : (Seconds[Middle - 1] + Seconds[Middle]) / 2;
    return {Seconds.front(), Median};
}

std::vector<double> Block(TTarget& Target, const TInteraction& I)
{
    Target.Focus();
    I.Prepare(Target, I);
    std::vector<double> Seconds;
    for (int Sample = 0; Sample < BlockSize; ++Sample)
        Seconds.push_back(I.Sample(Target, I));
    return Seconds;
}

void BM_Interaction(benchmark::State& State, const TInteraction& I)
{
    std::vector<double> Program;
    std::vector<double> Peer;
    try {
        TSession& S = Session();
        TTarget ProgramTarget(S.Watch, S.ProgramWindow);
        TTarget PeerTarget(S.Watch, S.PeerWindow);
        int Number = 0;
        for (auto _ : State) {
            const bool ProgramFirst = Number % 2 == 0;
            std::vector<double> First = Block(ProgramFirst ? ProgramTarget : PeerTarget, I);
            std::vector<double> Second = Block(ProgramFirst ? PeerTarget : ProgramTarget, I);
            const std::vector<double>& ProgramBlock = ProgramFirst ? First : Second;
            const std::vector<double>& PeerBlock = ProgramFirst ? Second : First;
            const TFigures P = Figures(ProgramBlock);
            const TFigures R = Figures(PeerBlock);
            std::printf("%-14s block %d: program min %6.3f median %6.3f ms, peer min %6.3f median %6.3f ms, "
                        "ratio min %5.2f median %5.2f\n",
                        I.Name.c_str(), ++Number, P.Minimum * 1e3, P.Median * 1e3, R.Minimum * 1e3, R.Median * 1e3,
                        P.Minimum / R.Minimum, P.Median / R.Median);
            std::fflush(stdout);
            Program.insert(Program.end(), ProgramBlock.begin(), ProgramBlock.end());
            Peer.insert(Peer.end(), PeerBlock.begin(), PeerBlock.end());
            State.SetIterationTime(P.Median);
        }
    } catch (const std::exception& Error) {
        State.SkipWithError(Error.what());
        return;
    }
    const TFigures P = Figures(Program);
    const TFigures R = Figures(Peer);
    State.counters["min_ms"] = P.Minimum * 1e3;
    State.counters["median_ms"] = P.Median * 1e3;
    State.counters["peer_min_ms"] = R.Minimum * 1e3;
    State.counters["peer_median_ms"] = R.Median * 1e3;
    State.counters["ratio_min"] = P.Minimum / R.Minimum;
    State.counters["ratio_median"] = P.Median / R.Median;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static const std::vector<TInteraction> List = Interactions();
    for (const TInteraction& I : List)
        benchmark::RegisterBenchmark(("BM_Interaction/" + I.Name).c_str(), BM_Interaction, I)
            ->UseManualTime()
            ->Iterations(Blocks)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
