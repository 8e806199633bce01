// The frames that the scene graph renders while the app stands idle on home, signed in.
#include "Comparison.h"
#include "Session.h"

#include <iostream>

int main()
try {
    using namespace std::chrono_literals;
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
    // What home does as it comes in settles first.
    const auto settled = bench::Process::Clock::now() + 3s;
    while (app.ReadLine(settled)) {
    }
    int frames = 0;
    const auto end = bench::Process::Clock::now() + 5s;
    while (const auto line = app.ReadLine(end))
        frames += line->find(bench::kFrameRendered) != std::string::npos;
    return bench::Report("idle-home-frames-in-5s", frames, 0) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-idle: " << failure.what() << '\n';
    return 1;
}
