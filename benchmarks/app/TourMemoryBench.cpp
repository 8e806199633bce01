// The peak memory of the tour, played by trelm-play against the sandbox, against the bare window's peak. The tour
// opens a pack: its clip must have played every frame, or the figure would leave out what playing it costs.
#include "Comparison.h"
#include "Session.h"

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

int main()
try {
    constexpr int kRuns = 3;
    std::stringstream tour;
    tour << std::ifstream(TRELM_TOUR).rdbuf();
    std::vector<double> ours;
    std::vector<double> reference;
    // The player's line at the clip's end: "... played 75 of its 75 frames".
    const std::regex clipPlayed(R"(\[VideoPlayer\] (\S+) played (\d+) of its (\d+) frames)");
    std::string clip;
    for (int run = 0; run < kRuns; ++run) {
        reference.push_back(bench::ReferenceToFirstFrame().peakKilobytes);
        // The tour spends coins, posts cards and redeems a set: each run needs a world of its own.
        const bench::Sandbox sandbox;
        auto play = bench::Play(sandbox, tour.str(), {{"TRELM_LOG", "1"}});
        std::string failed;
        std::string frames;
        const auto deadline = bench::Process::Clock::now() + std::chrono::minutes(10);
        while (const auto line = play->ReadLine(deadline)) {
            if (line->starts_with("FAILED"))
                failed = *line;
            if (std::smatch found; std::regex_search(*line, found, clipPlayed)) {
                if (found[2] != found[3] || found[3] == "0")
                    throw std::runtime_error("the pack clip dropped frames: " + found.str());
                clip = found[1].str() + " played all " + found[3].str() + " of its frames";
                frames = found[3];
            }
        }
        const bench::Process::Usage played = play->Wait();
        if (played.exitCode != 0)
            throw std::runtime_error("the tour failed: " + failed);
        if (frames.empty())
            throw std::runtime_error("the tour's pack clip did not play to its end");
        ours.push_back(played.peakKilobytes);
    }
    std::cout << "tour-peak-memory: in each run " << clip << '\n';
    return bench::Report("tour-peak-memory", bench::Median(ours) / 1024, bench::Median(reference) / 1024, "MB", 3.0)
               ? 0
               : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-tour-memory: " << failure.what() << '\n';
    return 1;
}
