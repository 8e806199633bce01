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
    bench::Sandbox sandbox;
    std::vector<double> ours;
    std::vector<double> reference;
    for (int run = 0; run < kRuns; ++run) {
        reference.push_back(bench::ReferenceToFirstFrame().peakKilobytes);
        const bench::Process::Usage played = bench::Play(sandbox, tour.str())->Wait();
        if (played.exitCode != 0)
            throw std::runtime_error("the tour failed");
        ours.push_back(played.peakKilobytes);
    }
    return bench::Report("tour-peak-memory", bench::Median(ours) / 1024, bench::Median(reference) / 1024, "MB", 4.0)
               ? 0
               : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-tour-memory: " << failure.what() << '\n';
    return 1;
}
