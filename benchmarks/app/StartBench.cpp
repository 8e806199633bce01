// From the process's start to its first frame: the app in a fresh profile against the bare window with one label.
#include "Comparison.h"
#include "Session.h"

#include <iostream>

int main()
try {
    constexpr int kRuns = 7;
    bench::Sandbox sandbox;
    std::vector<double> ours;
    std::vector<double> reference;
    // Each run measures the reference and then the app, so a slow spell of the machine tends to
    // touch both. The app is killed as its run's scope ends, before the next reference starts.
    for (int run = 0; run < kRuns; ++run) {
        double seconds = 0;
        bench::ReferenceToFirstFrame(&seconds);
        reference.push_back(seconds);

        // The folders fresh-0 to fresh-6 keep a run from finding what an earlier one stored.
        bench::Environment environment = sandbox.AppEnvironment(sandbox.File("fresh-" + std::to_string(run)));
        environment.insert(environment.end(), {bench::kFrameLog, bench::kOffscreen});
        bench::Process app(bench::ProgramPath("trelm"), {}, environment);
        if (!app.WaitFor(bench::kFrameRendered, app.StartedAt() + std::chrono::seconds(20)))
            throw std::runtime_error("the app drew nothing");
        ours.push_back(std::chrono::duration<double>(bench::Process::Clock::now() - app.StartedAt()).count());
    }
    // The median of seven is the fourth in order; a reference of 200 ms lets the app take 280 ms.
    return bench::Report("start-to-first-frame", bench::Median(ours) * 1e3, bench::Median(reference) * 1e3, "ms", 1.4)
               ? 0
               : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-start: " << failure.what() << '\n';
    return 1;
}
