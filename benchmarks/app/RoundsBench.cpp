// The app's memory after 200 rounds of the screens against after 20, in one process: what a round leaves behind.
#include "Comparison.h"
#include "Session.h"

#include <iostream>

namespace {

/// The franchise's introduction shows at its first visit only: it is paged through once before the rounds.
constexpr const char* kFirstFranchiseVisit = R"(tap franchiseTile
expect helpNextButton
wait 1
tap helpNextButton
wait 1
tap helpNextButton
wait 1
tap helpNextButton
absent helpNextButton
expect leagueList
wait 1
back
expect korbitTile
wait 1
)";

/// From home: the profile, the league list, and the card team's market and binder, each and back.
constexpr const char* kRound = R"(tap profileButton
expect profilePersonaName
back
absent profileScreen
wait 0.3
tap franchiseTile
expect leagueList
wait 1
back
expect korbitTile
wait 0.3
tap korbitTile
expect browseList
wait 2
tap binderTab
expect binderGrid
wait 2
back
expect korbitTile
wait 1
)";

std::string Rounds(int count)
{
    std::string steps;
    for (int round = 0; round < count; ++round)
        steps += kRound;
    return steps;
}

} // namespace

int main()
try {
    bench::Sandbox sandbox;
    // The waits mark where the memory is read; they are the only ones of their length.
    auto play = bench::Play(sandbox, bench::kSignInSteps + std::string(kFirstFranchiseVisit) + Rounds(20) + "wait 3\n" +
                                         Rounds(180) + "wait 4\n");
    double after20 = 0;
    double after200 = 0;
    const auto deadline = bench::Process::Clock::now() + std::chrono::minutes(10);
    while (const auto line = play->ReadLine(deadline)) {
        if (line->ends_with(": wait 3"))
            after20 = play->ResidentKilobytes();
        else if (line->ends_with(": wait 4"))
            after200 = play->ResidentKilobytes();
        else if (line->starts_with("FAILED"))
            throw std::runtime_error(*line);
    }
    if (play->Wait().exitCode != 0 || after20 == 0 || after200 == 0)
        throw std::runtime_error("the rounds did not play");
    return bench::Report("memory-200-vs-20-rounds", after200 / 1024, after20 / 1024, "MB", 1.1) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-rounds: " << failure.what() << '\n';
    return 1;
}
