#pragma once

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/core/Log.h"

#include "sandbox/Server.h"
#include "support/Browser.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Application;
}

namespace robust {

/// The whole app against a sandbox of its own, in a fresh profile, on the stepped clock, played as a person would.
/// It can be started again on the same profile, as the tour's `restart` does.
class Harness {
public:
    Harness();
    ~Harness();

    driver::Driver& Start();
    /// Waits out the splash, and closes what is new, which a first start shows over home.
    void PassSplash();
    /// Taps the sign-in on home, picks the full account at the page and confirms its first persona; throws when no
    /// page opens.
    void SignInAndChoose();
    /// Whether a setting that the app never writes, stored before the first start, is still stored: no fault may
    /// wipe the settings.
    bool AreSettingsWhole() const;
    void Stop();
    driver::Driver& App() { return *m_driver; }
    engine::Application& Application() { return *m_application; }

    /// The tour, as `./run` plays it, with the faults that the caller arms. Gives the line that failed, or 0.
    int PlayTour(const std::function<void(driver::Driver&, int line)>& afterStep = {});
    /// The account page that the app opened last, followed as a person who picks that account; false when the app
    /// opened none.
    bool Browse(const QString& linkId, double seconds = 20);

    /// The toasts shown since the start at that level of the app's log, where a success or a plain notice is an info
    /// line; or only those between two of its lines.
    QStringList Toasts(engine::log::Level level, qsizetype from = 0, qsizetype to = -1) const;
    /// Whether the busy overlay is up.
    bool IsLoading();
    /// Notes the first log line written after the sandbox heard a request of one of those names.
    void Watch(std::vector<std::string> names) { m_watched = std::move(names); }
    /// That line's index, or the number of lines when it has not been heard yet.
    qsizetype HeardAt() const { return m_heardAt.value_or(m_lines.size()); }
    /// The log lines since the start.
    const QStringList& Log() const { return m_lines; }
    /// What the tour said as it played.
    std::string Transcript() const { return m_transcript; }

    QTemporaryDir home;
    sandbox::Server server;
    support::Browser browser;
    driver::ScriptHost host;

private:
    QStringList m_lines;
    std::vector<engine::log::Level> m_levels;
    std::vector<std::string> m_watched;
    std::optional<qsizetype> m_heardAt;
    std::string m_transcript;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<driver::Driver> m_driver;
};

/// The gateway commands and routes that the sandbox heard, each once, in the order first heard. Leaves out what no
/// screen waits for: pictures and the pages of the account service.
std::vector<std::string> Heard(const std::vector<sandbox::Exchange>& requests);

/// The requests that were sent again with the same name, session and payload, with no new sign-in between them, within
/// one step of a person: a repeat that nobody asked for. Heartbeats repeat, and the static information is asked again
/// once when it lacks the auctions' search options, by design, and so is what a dropped connection left unanswered,
/// with what was asked with it. Empty when there are none.
QStringList Repeats(const std::vector<sandbox::Exchange>& requests, const std::vector<std::size_t>& stepStarts);

} // namespace robust
