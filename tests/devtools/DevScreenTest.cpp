/*
 * Runs one developer screen at a time for the tests, in a temporary profile and against the
 * fixture's sandbox server. Open writes the server's configuration, loads it, then builds the
 * application and its driver; Close takes them down in reverse. Log lines gather in m_log over all
 * the runs of a test until ForgetLog. StepUntil is the loop that moves the app on, and RunToTheEnd
 * is built on it.
 */
#include "devtools/DevScreenTest.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "sandbox/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/http/Http.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace devtools {

DevScreenTest::DevScreenTest()
{
    // The folders must point into the temporary profile before Reload, so that the settings are
    // read from there.
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(folder, (profile.path() + '/' + folder).toUtf8());
    engine::settings::Reload();
    engine::log::SetEnabled(true);
    engine::log::SetSink([this](engine::log::Level, const QString& line) {
        m_log.append(line);
        if (qEnvironmentVariableIsSet("TRELM_TEST_LOG"))
            qInfo("%s", qPrintable(line));
    });
}

DevScreenTest::~DevScreenTest()
{
    Close();
    // The sink captures this, so it has to go before m_log does.
    engine::log::SetSink({});
}

void DevScreenTest::Open(const char* name, bool trustSandbox)
{
    Close();
    const QString config = profile.filePath("config.json");
    server->WriteConfig(config.toStdString());
    if (!trustSandbox) {
        auto json = sandbox::Json::parse(server->Config());
        json["Developer"].erase("TrustedCertificate");
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(json.dump()));
        file.close();
        engine::http::SetExtraCaFile({});
    }
    QString error;
    ASSERT_TRUE(trelm::devtools::DevSettings::Load(config, &error)) << error.toStdString();
    const auto* screen = trelm::devtools::FindDevScreen(name);
    ASSERT_NE(screen, nullptr) << name;
    engine::Application::Options options;
    options.isStepped = true;
    application = std::make_unique<engine::Application>(options);
    trelm::devtools::OpenDevScreen(*screen);
    application->Show();
    // The driver's constructor installs the QML warning handler, so it comes before the first
    // step, whose warnings are then caught.
    driver = std::make_unique<driver::Driver>(*application);
    application->Step(); // the first frame lays the screen out
}

void DevScreenTest::Restart(const char* name)
{
    Close();
    // The profile and the server outlive Close, so the new run finds what the last one stored.
    engine::settings::Reload();
    Open(name);
}

void DevScreenTest::Close()
{
    // The driver holds a reference to the application and goes first.
    driver.reset();
    application.reset();
    // Qt leaves deleteLater to an event loop; sending the events here finishes the deletions
    // before another application is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool DevScreenTest::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The native sign-ins answer from threads of their own, so each step gives them real time, and the bound is of
    // real time too.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < seconds * 1000) {
        if (condition())
            return true;
        if (const auto address = browser.TakeAddress())
            support::Follow(*address, linkId);
        application->Step(0.01);
        QTest::qWait(1);
    }
    // Looks once more, as the last step may have met the condition just as the time ran out.
    return condition();
}

void DevScreenTest::Shot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TRELM_TEST_SHOTS"); !folder.isEmpty())
        driver->Shot(folder + '/' + name + ".png");
}

QStringList DevScreenTest::SecretsInTheLog() const
{
    const auto& settings = trelm::devtools::DevSettings::Get();
    QStringList secrets{settings.Client().VelkClientSecret, settings.Client().VelkCryptSecret,
                        settings.Values().LoginGameToken, settings.Values().UnlinkGameToken};
    for (const auto& exchange : server->Requests()) {
        // Parsing without exceptions turns a body that is not JSON into a discarded value, which
        // is_object then rules out.
        const auto reply = sandbox::Json::parse(exchange.reply.body, nullptr, false);
        for (const char* key : {"access_token", "refresh_token", "id_token", "code"}) {
            if (reply.is_object() && reply.contains(key) && reply[key].is_string())
                secrets.append(QString::fromStdString(reply[key].get<std::string>()));
        }
        if (const auto code = exchange.reply.location.find("code="); code != std::string::npos)
            secrets.append(QString::fromStdString(exchange.reply.location.substr(code + 5)));
        if (reply.is_object() && reply.contains("userLoginInfo"))
            secrets.append(QString::fromStdString(reply["userLoginInfo"].value("sessionKey", "")));
    }
    QStringList found;
    const QString log = Log();
    for (const auto& secret : secrets) {
        // An empty string is contained in every log, so short values are passed over. Only four
        // characters are reported, as "abcd…", to keep the secret out of the test's own output.
        if (secret.size() >= 6 && log.contains(secret))
            found.append(secret.left(4) + "…");
    }
    return found;
}

std::optional<int> DevScreenTest::RunToTheEnd(double seconds)
{
    // No value means that the app did not quit in time, which differs from any exit code a caller
    // compares with.
    if (!StepUntil([&] { return application->IsQuitting(); }, seconds))
        return std::nullopt;
    return application->ExitCode();
}

} // namespace devtools
