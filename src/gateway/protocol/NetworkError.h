#pragma once

#include "gateway/protocol/NetworkConfig.h"

namespace trelm {

/// One failure, as the error callbacks and the server-error popup receive it. Screens make their own, too.
struct NetworkError {
    /// A localisation key beginning "L_", or a text to show as it stands.
    std::optional<QString> ErrorMessage;
    /// The reply or the failure's text, for diagnosis; never shown.
    std::optional<QString> RawResponse;
    /// The HTTP status, 0 when there was no answer.
    int StatusCode = 0;
    NetworkConfig::NetworkAPIs NetworkAPI = NetworkConfig::NetworkAPIs::enterDrav;
    /// The request got no answer because the connection was lost: the no-internet popup takes over from here.
    bool isConnectionLost = false;
};

} // namespace trelm
