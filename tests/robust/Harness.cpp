#include "robust/Harness.h"

#include "app/Boot.h"
#include "app/FirstStart.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/scene/Component.h"
#include "engine/storage/Settings.h"
#include "shell/ShellHooks.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace robust {
namespace {

/// Heard but waited for by no screen: the account pages are the browser's, the sinks answer nobody.
const std::set<std::string> kUnwatched = {"signin-page", "signin-choice", "web-page",    "image",
                                          "unknown",     "analytics",     "crash-report"};

/// Stored before the app first starts; the app knows nothing of it.
const QString kMarker = "robustnessMarker";

/// One time for the app and the sandbox, so that a countdown reads as the sandbox meant it.
constexpr std::chrono::seconds kStart{1'800'000'000};

/// Asked again by design.
const std::set<std::string> kRepeatable = {"ping", "Mobile_GetStaticInfo"};

} // namespace

Harness::Harness()
{
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(folder, home.filePath(folder).toUtf8());
    engine::settings::Reload();
    engine::settings::SetString(kMarker, "kept");
    engine::log::SetEnabled(true);
    engine::log::SetSink([this](engine::log::Level level, const QString& line) {
        if (!m_heardAt &&
            std::ranges::any_of(m_watched, [this](const auto& name) { return !server.Requests(name).empty(); }))
            m_heardAt = m_lines.size();
        m_lines << line;
        m_levels.push_back(level);
    });
    server.SetTime(sandbox::Time(kStart));
    server.WriteConfig(home.filePath("config.json").toStdString());
    host.sandboxOrigin = QString::fromStdString(server.Origin());
    host.sandboxToken = QString::fromStdString(server.ControlToken());
    host.shotFolder = home.path();
    host.restart = [this]() -> driver::Driver& {
        Stop();
        return Start();
    };
    host.browse = [this](driver::Driver&, const QString& linkId) {
        if (!Browse(linkId))
            throw driver::Failure("the app opened no page in the browser");
    };
}

Harness::~Harness()
{
    Stop();
    engine::log::SetSink({});
}

driver::Driver& Harness::Start()
{
    engine::Application::Options options;
    options.isStepped = true;
    options.steppedStartUnixMilliseconds = std::chrono::milliseconds(kStart).count();
    m_application = std::make_unique<engine::Application>(options);
    QString error;
    if (!trelm::BootApp(home.filePath("config.json"), &error))
        throw std::runtime_error(error.toStdString());
    m_application->Show();
    m_driver = std::make_unique<driver::Driver>(*m_application);
    m_driver->Settle();
    return *m_driver;
}

void Harness::PassSplash()
{
    m_driver->Absent("splash", 30);
    m_driver->Wait(2); // the tiles slide in, and what is new with them
    CloseWhatsNew(*m_driver);
}

void Harness::SignInAndChoose()
{
    m_driver->Tap("loginButton");
    if (!Browse("account-full"))
        throw driver::Failure("the sign-in opened no page");
    m_driver->Expect("\"Choose your player\"", 30);
    m_driver->Wait(1); // the sheet slides in
    m_driver->Tap("personaRow");
    m_driver->Wait(0.3); // the row's tap holds the app-wide lock a moment
    m_driver->Tap("confirmPersonaButton");
}

void Harness::Stop()
{
    if (!m_application)
        return;
    engine::ComponentLoop::BroadcastQuit();
    m_driver.reset();
    m_application.reset();
    engine::http::Shutdown();
    trelm::Hooks() = {};
}

bool Harness::AreSettingsWhole() const
{
    engine::settings::Reload();
    return engine::settings::GetString(kMarker) == "kept";
}

int Harness::PlayTour(const std::function<void(driver::Driver&, int)>& afterStep)
{
    QFile file(TOUR_SCRIPT);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the tour cannot be read");
    host.afterStep = afterStep;
    std::ostringstream out;
    const int failed = driver::PlayScript(App(), QString::fromUtf8(file.readAll()), host, out);
    m_transcript = out.str();
    return failed;
}

bool Harness::Browse(const QString& linkId, double seconds)
{
    std::optional<std::string> address;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!(address = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
        App().Wait(0.05);
    if (!address)
        return false;
    support::Follow(*address, linkId.toStdString());
    return true;
}

QStringList Harness::Toasts(engine::log::Level level, qsizetype from, qsizetype to) const
{
    QStringList toasts;
    const QString prefix = "[Toast] ";
    const qsizetype end = to < 0 ? m_lines.size() : std::min(to, m_lines.size());
    for (qsizetype line = from; line < end; ++line) {
        if (m_levels[std::size_t(line)] == level && m_lines[line].startsWith(prefix))
            toasts << m_lines[line].mid(prefix.size());
    }
    return toasts;
}

bool Harness::IsLoading()
{
    return App().Shows("loader");
}

std::vector<std::string> Heard(const std::vector<sandbox::Exchange>& requests)
{
    std::vector<std::string> names;
    for (const auto& request : requests) {
        if (!kUnwatched.contains(request.name) && std::ranges::find(names, request.name) == names.end())
            names.push_back(request.name);
    }
    return names;
}

QStringList Repeats(const std::vector<sandbox::Exchange>& requests, const std::vector<std::size_t>& stepStarts)
{
    QStringList repeats;
    // The address holds the session: a request still on its way under a session that a new sign-in replaced may
    // arrive after that sign-in, and is no repeat of the one that the new session sends.
    using Key = std::tuple<std::string, std::string, std::string>;
    std::set<Key> seen;
    std::set<Key> dropped;
    auto step = stepStarts.begin();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& request = requests[i];
        for (; step != stepStarts.end() && *step <= i; ++step)
            seen.clear();
        if (request.name == "login")
            seen.clear(); // a new session asks for everything again
        if (request.method != "POST" || kRepeatable.contains(request.name) || kUnwatched.contains(request.name))
            continue;
        Key key{request.name, request.path, request.payload};
        // Once the connection is back, what a dropped one left unanswered is asked again, with what was asked with
        // it, before or after it: like a new sign-in, the drop and the new asking each start the count again.
        if (dropped.erase(key) > 0)
            seen.clear();
        else if (seen.contains(key))
            repeats << QString::fromStdString(request.name + " " + request.payload.substr(0, 200));
        if (request.reply.status == sandbox::Reply::kDropped) {
            dropped.insert(std::move(key));
            seen.clear();
        } else {
            seen.insert(std::move(key));
        }
    }
    return repeats;
}

} // namespace robust
