#pragma once

#include "Process.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Environment = std::vector<std::pair<std::string, std::string>>;

/// The sandbox, started as ./run starts it, and a folder for the run's files; both go with it.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    const std::string& Origin() const { return m_origin; }
    /// A file in the run's folder.
    std::string File(const std::string& name) const { return m_folder + '/' + name; }
    /// What the app needs to reach the sandbox, in a profile of its own under `profile`.
    Environment AppEnvironment(const std::string& profile) const;

private:
    std::string m_folder;
    std::string m_origin;
    std::unique_ptr<Process> m_server;
};

/// The steps that sign in through the account page and choose the first persona.
extern const char* const kSignInSteps;

/// A profile that holds a stored sign-in: the next start signs in by itself.
Environment SignedInProfile(const Sandbox& sandbox);

/// Plays the steps in trelm-play, in a fresh profile unless `environment` names one.
std::unique_ptr<Process> Play(const Sandbox& sandbox, const std::string& steps, const Environment& environment = {},
                              bool keepsProfile = false);

/// The Qt setting that has the scene graph say when it has rendered a frame, and that line's words.
inline const std::pair<std::string, std::string> kFrameLog{"QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true"};
inline const char* const kFrameRendered = "Frame rendered";

/// Draws without a display, as the benchmarks do for both sides.
inline const std::pair<std::string, std::string> kOffscreen{"QT_QPA_PLATFORM", "offscreen"};

/// Reads the log of an app that was started with it on, until home shows signed in; false at the deadline. Counts
/// the frames rendered meanwhile into `frames`, when given.
bool WaitForHome(Process& app, Process::Clock::time_point deadline, int* frames = nullptr);

/// The bare Qt Quick window with one label that the app is measured against, started until its first frame.
Process::Usage ReferenceToFirstFrame(double* seconds = nullptr);

} // namespace bench
