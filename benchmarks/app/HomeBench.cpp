// The CPU time from the process's start to home, signed in by a stored sign-in, against the bare window's CPU time
// to its first frame.
#include "Comparison.h"
#include "Session.h"

#include <iostream>

int main()
try {
    constexpr int kRuns = 5;
    bench::Sandbox sandbox;
    bench::Environment environment = bench::SignedInProfile(sandbox);
    environment.insert(environment.end(), {{"TRELM_LOG", "1"}, bench::kOffscreen});
    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < kRuns; ++run) {
        reference.push_back(bench::ReferenceToFirstFrame().cpuSeconds);
        bench::Process app(bench::ProgramPath("trelm"), {}, environment);
        if (!bench::WaitForHome(app, app.StartedAt() + std::chrono::seconds(30)))
            throw std::runtime_error("the app did not reach home signed in");
        ours.push_back(app.Kill().cpuSeconds);
    }
    return bench::Report("cpu-start-to-home", bench::Median(ours) * 1e3, bench::Median(reference) * 1e3, "ms", 3.0) ? 0
                                                                                                                    : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-home: " << failure.what() << '\n';
    return 1;
}
