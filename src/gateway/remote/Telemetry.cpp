/*
 * Gathers the parameters of an analytics event, adds the current screen and the player id, and
 * hands the event to PyreManager. The named senders go through SendTelemetryEvent, which drops the
 * event while the shell is absent or the player has not agreed to share data. SendFennickCustomLog
 * takes a path of its own: it records an exception and writes the error log without those two
 * checks.
 */
#include "gateway/remote/Telemetry.h"

#include "engine/core/Log.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "shell/ShellHooks.h"

namespace trelm::Telemetry {
namespace {

/// The shell's navigation is there: analytics describe where the player is, and there is nowhere before it.
bool HasShell()
{
    return bool(Hooks().currentStateKey);
}

void SendTelemetryEvent(ETelemetryEvents eventType, TelemetryParameters parameters)
{
    if (!HasShell() || !CallShell(Hooks().userSharingEnabled, true))
        return;
    // The parameters come by value, so the screen's entries can be added here without touching the
    // caller's. A caller's entry named current_state, previous_state or player_id is overwritten.
    for (const auto& [key, value] : GetCurrentScreen())
        parameters[key] = value;
    // These texts are for the log line alone; PyreManager gets the typed values.
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs << key + ": " + ToText(value);
    engine::log::Info("Sending Telemetry Event: {0} with parameters: {1}", eventType, pairs.join(", "));
    PyreManager::SendPyreEvent(eventType, parameters);
    if (auto* pyre = PyreManager::Instance())
        pyre->UpdateCustomExceptionKey();
}

} // namespace

QString ToText(const TelemetryValue& value)
{
    return std::visit(
        [](const auto& each) -> QString {
            using T = std::decay_t<decltype(each)>;
            // bool needs its own branch because QString::number would turn true into 1. Doubles
            // come out with six significant digits, so 1234567.0 reads 1.23457e+06.
            if constexpr (std::is_same_v<T, QString>)
                return each;
            else if constexpr (std::is_same_v<T, bool>)
                return each ? "True" : "False";
            else
                return QString::number(each);
        },
        value);
}

TelemetryParameters GetCurrentScreen()
{
    if (!HasShell())
        return {};
    const auto current = CallShell(Hooks().currentStateKey, EStateKey::None);
    const auto previous = CallShell(Hooks().previousStateKey, EStateKey::None);
    return {{"current_state", engine::EnumName(current)},
            {"previous_state", engine::EnumName(previous)},
            {"player_id", AuthenticationStorage::GetUserId()}};
}

void SendPageOpenedEvent()
{
    // A page with no state before it has no duration to report, so nothing is sent.
    if (!HasShell() || CallShell(Hooks().currentStateKey, EStateKey::None) == EStateKey::None ||
        CallShell(Hooks().previousStateKey, EStateKey::None) == EStateKey::None)
        return;
    SendTelemetryEvent(ETelemetryEvents::PageOpened,
                       {{"duration_on_previous_page", CallShell(Hooks().secondsOnPreviousPage, 0.0)}});
}

void SendAuthenticationEvent(bool isSuccess, const QString& message)
{
    SendTelemetryEvent(ETelemetryEvents::AuthenticationEvent, {{"is_success", isSuccess}, {"message", message}});
}

void SendRequestErrorEvent(const QString& rpcName, const QString& errorMsg, int errorCode)
{
    SendTelemetryEvent(ETelemetryEvents::RequestError,
                       {{"rpc_name", rpcName}, {"error_code", errorCode}, {"error_msg", errorMsg}});
}

void SendCDNImageErrorEvent(const QString& imageUrl, qint64 cardId, const QString& type)
{
    SendTelemetryEvent(ETelemetryEvents::CDNImageError,
                       {{"image_url", imageUrl}, {"image_uid", cardId}, {"image_type", type}});
}

void SendErrorJsonParsingErrorEvent(const QString& errorMsg, const QString& api)
{
    SendTelemetryEvent(ETelemetryEvents::JsonParsingError, {{"error_msg", errorMsg}, {"api_name", api}});
}

void SendThemeChangeEvent(const QString& themeName)
{
    SendTelemetryEvent(ETelemetryEvents::theme_change, {{"theme", themeName}});
}

void SendFennickCustomLog(const QString& exceptionTitle, const engine::OrderedMap<QString, QString>& pairs)
{
    QStringList joined;
    for (const auto& [key, value] : pairs)
        joined << key + "=" + value;
    // With the title Load and the pairs a=1 and b=2 the message is "Load: a=1, b=2". It is logged
    // even when there is no PyreManager.
    const QString message = exceptionTitle + ": " + joined.join(", ");
    if (auto* pyre = PyreManager::Instance())
        pyre->RecordException(pairs, message);
    engine::log::Error("[Exception] " + message);
}

} // namespace trelm::Telemetry
