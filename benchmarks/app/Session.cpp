/*
 * Sets up what the app benchmarks run against: a sandbox server with a temporary folder, scripted
 * plays, a signed-in profile and the reference window. Sandbox comes first, since Play and
 * SignedInProfile take its origin and keep their files in its folder. A profile made here
 * therefore lasts only as long as its Sandbox. Readiness is read from the programs' output lines.
 */
#include "Session.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(20);

std::string MakeFolder()
{
    // mkdtemp writes the chosen name over the X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "trelm-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the run");
    return pattern;
}

} // namespace

const char* const kSignInSteps = R"(absent splash
# What is new shows at a fresh profile's first start.
expect whatsNewDoneButton
wait 1
tap whatsNewDoneButton
absent whatsNewDoneButton
wait 1
tap loginButton
browse account-full
expect "Choose your player"
wait 1
tap personaRow
# Past the app-wide button lock that the row's tap took.
wait 0.3
tap confirmPersonaButton
absent "Choose your player"
absent loginButton
# The sheet slides away.
wait 1
)";

Sandbox::Sandbox() : m_folder(MakeFolder())
{
    m_server = std::make_unique<Process>(ProgramPath("trelm-sandbox"),
                                         std::vector<std::string>{"--write-config", File("config.json")});
    const std::string prefix = "Sandbox at ";
    // The deadline is set anew for each line, so the limit runs from the last line read.
    while (const auto line = m_server->ReadLine(Process::Clock::now() + kStartLimit)) {
        if (line->starts_with(prefix)) {
            // The origin is what stands between the prefix and the first ';', or the rest of the
            // line when there is none.
            m_origin = line->substr(prefix.size(), line->find(';') - prefix.size());
            return;
        }
    }
    throw std::runtime_error("the sandbox did not start");
}

Sandbox::~Sandbox()
{
    // The server is stopped and reaped before the folder with its config goes.
    m_server.reset();
    std::filesystem::remove_all(m_folder);
}

Environment Sandbox::AppEnvironment(const std::string& profile) const
{
    return {{"XDG_CONFIG_HOME", profile + "/config"},
            {"XDG_DATA_HOME", profile + "/data"},
            {"XDG_CACHE_HOME", profile + "/cache"},
            {"XDG_STATE_HOME", profile + "/state"},
            {"TRELM_CONFIG", File("config.json")}};
}

std::unique_ptr<Process> Play(const Sandbox& sandbox, const std::string& steps, const Environment& environment,
                              bool keepsProfile)
{
    // Counts over the whole process, so plays in one sandbox get scripts of their own:
    // steps-1.txt, then steps-2.txt.
    static int scripts = 0;
    const std::string script = sandbox.File("steps-" + std::to_string(++scripts) + ".txt");
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the player starts.
    std::ofstream(script) << steps;
    std::filesystem::create_directories(sandbox.File("shots"));
    // stdbuf replaces itself with trelm-play under the same pid, so the memory, usage and exit
    // code read from the Process are the player's.
    std::vector<std::string> arguments{"-oL",     ProgramPath("trelm-play"), "--script",  script,
                                       "--shots", sandbox.File("shots"),     "--sandbox", sandbox.Origin()};
    if (keepsProfile)
        arguments.emplace_back("--keep-profile");
    Environment variables = environment;
    // With a kept profile the caller's environment must name the config itself, as AppEnvironment
    // does.
    if (!keepsProfile)
        variables.emplace_back("TRELM_CONFIG", sandbox.File("config.json"));
    // Line by line, so that a step's line arrives as the step begins.
    return std::make_unique<Process>("/usr/bin/stdbuf", arguments, variables);
}

Environment SignedInProfile(const Sandbox& sandbox)
{
    Environment environment = sandbox.AppEnvironment(sandbox.File("signed-in"));
    if (Play(sandbox, kSignInSteps, environment, true)->Wait().exitCode != 0)
        throw std::runtime_error("the sign-in did not play");
    return environment;
}

bool WaitForHome(Process& app, Process::Clock::time_point deadline, int* frames)
{
    // The two lines may come in either order, so each is remembered until the other has come.
    bool isSignedIn = false;
    bool isSplashGone = false;
    while (const auto line = app.ReadLine(deadline)) {
        if (frames)
            *frames += line->find(kFrameRendered) != std::string::npos;
        isSignedIn |= line->find("SetState : LOGIN_SUCCESS") != std::string::npos;
        isSplashGone |= line->find("Splash screen hidden.") != std::string::npos;
        if (isSignedIn && isSplashGone)
            return true;
    }
    return false;
}

Process::Usage ReferenceToFirstFrame(double* seconds)
{
    Process reference(ProgramPath("reference-window"), {}, {kFrameLog, kOffscreen});
    if (!reference.WaitFor(kFrameRendered, Process::Clock::now() + kStartLimit))
        throw std::runtime_error("the reference window drew nothing");
    // The time is taken before Kill, which keeps the window's ending out of it.
    if (seconds)
        *seconds = std::chrono::duration<double>(Process::Clock::now() - reference.StartedAt()).count();
    return reference.Kill();
}

} // namespace bench
