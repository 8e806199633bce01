/*
 * Gives the samples their common ground: starting, pumping and releasing the SDK hub, quitting the
 * app, and reporting to the log and the screen together. A sample calls StartSdk() first,
 * PumpSdk() on its frames and ReleaseHub() at the end. Info() and Fail() pass each line to the log
 * in full and to Show(), which keeps a short list of recent lines.
 */
#include "devtools/samples/SampleScreen.h"

#include "devtools/settings/DevSettings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/persistence/PersistenceService.h"

namespace trelm::devtools {
namespace {

// The most lines kept on screen; older ones drop off the top.
constexpr qsizetype kShownLines = 14;

} // namespace

// The status is an index into the table, so the order of the names matters. Status 2 gives
// "AUTHENTICATED"; 7 lies past the last entry and gives "7".
QString IdentityStatusName(std::uint32_t status)
{
    static const char* const names[] = {"UNUSED",    "AUTHENTICATING", "AUTHENTICATED", "REFRESHING",
                                        "REFRESHED", "CONFLICT",       "READY"};
    return status < std::size(names) ? QString::fromLatin1(names[status]) : QString::number(status);
}

QString FromSdk(const velk::Text& text)
{
    return text ? QString::fromStdString(*text) : QString();
}

std::string ToSdk(const QString& text)
{
    return text.toStdString();
}

SampleScreen::SampleScreen(const char* name, QQuickItem* parent)
    : engine::Component(parent), m_prefix(QStringLiteral("[%1] ").arg(QString::fromLatin1(name)))
{
    SetTitle(QString::fromLatin1(name));
}

std::vector<std::string> SampleScreen::GetLibraryNameList() const
{
    return {"VelkFoundation", "VelkAuthentication", "VelkBrowserProvider"};
}

void SampleScreen::StartSdk(const std::string& clientId, const std::string& environment,
                            const std::optional<std::string>& releaseType)
{
    // Read from the loaded settings, so DevSettings::Load() has to come before this for the seed
    // to be filled.
    const auto seed = ToSdk(DevSettings::Get().Client().VelkEncryptionSeed);
    Hub = velk::SdkManager::StartSdk(velk::foundation::HubConfig{.clientId = clientId,
                                                                 .overrideEnvironmentIdentifier = environment,
                                                                 .encryptionSeed = seed},
                                     GetLibraryNameList());
    Hub->getLoggingService()->setThresholdLogLevel(velk::foundation::ILoggingService::LogLevel::VERBOSE);
    Hub->getPersistenceService()->initializeWithStreamDelegate(nullptr);
    if (releaseType)
        Hub->getEnvironmentService()->setReleaseType(*releaseType);
}

void SampleScreen::PumpSdk()
{
    // Covers frames before StartSdk() and after ReleaseHub(), when no hub is held.
    if (!Hub)
        return;
    Hub->idle();
    Hub->invokeCallbacks();
}

void SampleScreen::ReleaseHub()
{
    // Drops this screen's reference only; the hub lives on while another shared pointer holds it.
    Hub.reset();
}

void SampleScreen::Quit(int exitCode)
{
    // The first exit code wins: after Quit(kSucceeded), a Quit(kFailed) does nothing. Without an
    // application the flag stays unset, so a later call can still quit.
    if (m_hasQuit || !engine::Application::Exists())
        return;
    m_hasQuit = true;
    engine::Application::Get().Quit(exitCode);
}

void SampleScreen::Info(const QString& line)
{
    engine::log::Info(line);
    Show(line);
}

void SampleScreen::Fail(const QString& line)
{
    engine::log::Error(line);
    Show(line);
}

QString SampleScreen::Failure(const QString& line, const velk::foundation::Error& error)
{
    // The line needs its own trailing space: "Failed. " with code 5 and reason "denied" gives
    // "Failed. Code: 5 Reason: denied".
    return QStringLiteral("%1Code: %2 Reason: %3").arg(line).arg(error.code).arg(FromSdk(error.reason));
}

QString SampleScreen::CodeAndReason(const velk::foundation::Error& error)
{
    return QStringLiteral("%1 %2").arg(error.code).arg(FromSdk(error.reason));
}

QString SampleScreen::Masked(const velk::Text& token)
{
    return token ? QStringLiteral("<%1 characters>").arg(token->size()) : QStringLiteral("<none>");
}

void SampleScreen::Show(const QString& line)
{
    QStringList shown = lines();
    // The screen names the sample already.
    const auto named = line.startsWith('[') ? line.indexOf("] ") : -1;
    // In "[RetrofitExample] Start." the "] " is found at 16, so the text from 18 on, "Start.", is
    // shown.
    shown.append(named > 0 ? line.mid(named + 2) : line);
    if (shown.size() > kShownLines)
        shown.remove(0, shown.size() - kShownLines);
    SetLines(shown);
}

} // namespace trelm::devtools
