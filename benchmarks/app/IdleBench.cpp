// The app standing idle on home, signed in: the frames that the scene graph renders, and how often its threads wake,
// against the bare window's threads over the same time.
#include "Comparison.h"
#include "Session.h"

#include <iostream>
#include <numeric>

namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 3s;
constexpr auto kSpan = 5s;
/// What a phone app at rest may wake for beyond a bare window: a due timer now and then.
constexpr int kWakeupMargin = 10;

/// Reads the program's output for the span; gives how often its threads woke meanwhile (a thread that starts within
/// counts from nought) and, into `frames`, how many frames it told of rendering.
int WakeupsOver(bench::Process& program, int* frames = nullptr)
{
    const auto before = program.ContextSwitches();
    const auto end = bench::Process::Clock::now() + kSpan;
    while (const auto line = program.ReadLine(end)) {
        if (frames)
            *frames += line->find(bench::kFrameRendered) != std::string::npos;
    }
    const auto after = program.ContextSwitches();
    return static_cast<int>(std::accumulate(after.begin(), after.end(), 0L, [&](long sum, const auto& thread) {
        const auto was = before.find(thread.first);
        return sum + thread.second - (was == before.end() ? 0 : was->second);
    }));
}

/// Lets what the program does as it comes in settle, reading what it says meanwhile.
void Settle(bench::Process& program)
{
    const auto settled = bench::Process::Clock::now() + kSettling;
    while (program.ReadLine(settled)) {
    }
}

} // namespace

int main()
try {
    int referenceWakeups = 0;
    {
        bench::Process reference(bench::ProgramPath("reference-window"), {}, {bench::kFrameLog, bench::kOffscreen});
        if (!reference.WaitFor(bench::kFrameRendered, bench::Process::Clock::now() + 30s))
            throw std::runtime_error("the reference window drew nothing");
        Settle(reference);
        referenceWakeups = WakeupsOver(reference);
    }

    bench::Sandbox sandbox;
    bench::Environment environment = bench::SignedInProfile(sandbox);
    environment.insert(environment.end(), {{"TRELM_LOG", "1"}, bench::kFrameLog, bench::kOffscreen});
    bench::Process app(bench::ProgramPath("trelm"), {}, environment);
    int splashFrames = 0;
    if (!bench::WaitForHome(app, app.StartedAt() + 30s, &splashFrames))
        throw std::runtime_error("the app did not reach home signed in");
    // The splash moves; had none of its frames been told, neither would an idle one.
    if (splashFrames == 0)
        throw std::runtime_error("the scene graph tells of no frames");
    Settle(app);
    int frames = 0;
    const int wakeups = WakeupsOver(app, &frames);
    const bool isFramesWithin = bench::Report("idle-home-frames-in-5s", frames, 0);
    const bool isWakeupsWithin = bench::Report("idle-home-wakeups-in-5s", wakeups, referenceWakeups, kWakeupMargin);
    return isFramesWithin && isWakeupsWithin ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-idle: " << failure.what() << '\n';
    return 1;
}
