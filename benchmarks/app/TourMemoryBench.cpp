// The peak memory of the tour, played by trelm-play against the sandbox, against the bare window's peak.
#include "Comparison.h"
#include "Session.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main()
try {
    constexpr int kRuns = 3;
    std::stringstream tour;
    tour << std::ifstream(TRELM_TOUR).rdbuf();
    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < kRuns; ++run) {
        reference.push_back(bench::ReferenceToFirstFrame().peakKilobytes);
        // The tour spends coins, posts cards and redeems a set: each run needs a world of its own.
        const bench::Sandbox sandbox;
        auto play = bench::Play(sandbox, tour.str());
        std::string failed;
        const auto deadline = bench::Process::Clock::now() + std::chrono::minutes(10);
        while (const auto line = play->ReadLine(deadline))
            if (line->starts_with("FAILED"))
                failed = *line;
        const bench::Process::Usage played = play->Wait();
        if (played.exitCode != 0)
            throw std::runtime_error("the tour failed: " + failed);
        ours.push_back(played.peakKilobytes);
    }
    return bench::Report("tour-peak-memory", bench::Median(ours) / 1024, bench::Median(reference) / 1024, "MB", 4.0)
               ? 0
               : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-tour-memory: " << failure.what() << '\n';
    return 1;
}
