#pragma once

#include "gateway/client/NetworkManager.h"
#include "records/franchise/FranchiseReplies.h"
#include "shell/ShellHooks.h"

#include "engine/core/Log.h"

#include <QStringList>

namespace trelm {

/// Hides the busy overlay and shows a failure through the server-error popup, which holds it back while the
/// connection is lost. An error without a message says that the server did not answer.
void ShowServerError(const NetworkError& error);
/// A refusal inside a reply of that command: a text key or the gateway's own text.
void ShowServerError(const QString& message, NetworkConfig::NetworkAPIs api);

/// A text by its key, its `{0}` places filled with the arguments; the key itself when there is no such text.
QString LocalizedText(const QString& key, const QStringList& arguments = {});

/// The text of a league action's reply; the auto-pilot's reply spells it in lower case.
template <typename Reply>
QString ReplyMessage(const Reply& reply)
{
    return reply.Message;
}
inline QString ReplyMessage(const AutoPilotToggleResponse& reply)
{
    return reply.message;
}

/// Sends a league action under the busy overlay. A reply that `succeeded` accepts goes to `onSuccess`, which takes
/// the overlay down itself; a refused reply, a success with no record and a failed request hide it and show the
/// failure. The callbacks may outlive the screen or popup that sent the action, so they hold what they need by value.
template <typename Reply>
void PostLeagueAction(NetworkConfig::NetworkAPIs api, const RequestBody& body,
                      std::function<bool(const Reply&)> succeeded, std::function<void(const Reply&)> onSuccess)
{
    NetworkManager* network = NetworkManager::Instance();
    if (!network)
        return;
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    network->PostJsonRequest<Reply>(
        api,
        [api, succeeded = std::move(succeeded), onSuccess = std::move(onSuccess)](const std::shared_ptr<Reply>& reply) {
            if (!reply)
                return ShowServerError("L_NO_RESPONSE_DESC", api);
            if (!succeeded(*reply)) {
                engine::log::Error("Error: {0}", ReplyMessage(*reply));
                return ShowServerError(ReplyMessage(*reply), api);
            }
            onSuccess(*reply);
        },
        [](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or("L_NO_RESPONSE_DESC"));
            ShowServerError(error);
        },
        body);
}

} // namespace trelm
