#pragma once

#include "engine/json/Enum.h"
#include "engine/json/OrderedMap.h"

#include <QString>

#include <variant>

namespace trelm {

/// The analytics events; each is sent under its name as written.
NAMED_ENUM(ETelemetryEvents, PageOpened, RequestSuccess, RequestError, CDNImageError, AuthenticationEvent,
           JsonParsingError, ConsentShownEvent, theme_change);

/// The value of one event parameter.
using TelemetryValue = std::variant<QString, int, qint64, double, float, bool>;
using TelemetryParameters = engine::OrderedMap<QString, TelemetryValue>;

/// Builds the app's analytics events, with where the player is, and sends them while the player consents.
namespace Telemetry {

void SendPageOpenedEvent();
void SendAuthenticationEvent(bool isSuccess, const QString& message);
void SendRequestErrorEvent(const QString& rpcName, const QString& errorMsg, int errorCode);
void SendCDNImageErrorEvent(const QString& imageUrl, qint64 cardId, const QString& type);
void SendErrorJsonParsingErrorEvent(const QString& errorMsg, const QString& api);
void SendThemeChangeEvent(const QString& themeName);

/// "current_state", "previous_state" and "player_id"; empty while the shell is not there.
TelemetryParameters GetCurrentScreen();

/// Sets the pairs as crash-report keys and logs an exception with them. Consent is not asked.
void SendFennickCustomLog(const QString& exceptionTitle, const engine::OrderedMap<QString, QString>& pairs);

/// The value as the log writes it.
QString ToText(const TelemetryValue& value);

} // namespace Telemetry
} // namespace trelm
