#pragma once

#include "records/Response.h"

#include <QString>

#include <memory>

namespace trelm::cardteam {

/// Why the gateway did not do what a reply answers, or empty when it did: its message, else `unsaid` when its code
/// alone refuses (any code but 0).
inline QString RefusalOf(const ResponseData& status, const QString& unsaid = "L_ServerErrorEmptyMsg")
{
    if (!status.message.isEmpty())
        return status.message;
    return status.uiErrorCode != 0 ? unsaid : QString();
}

/// The same for a whole reply; `absent` when the reply, or the status block that it may leave out, is missing, since
/// such an answer says nothing of what was asked.
template <typename Reply>
QString RefusalOf(const std::shared_ptr<Reply>& reply, const QString& absent = "L_NO_RESPONSE_DESC",
                  const QString& unsaid = "L_ServerErrorEmptyMsg")
{
    if (!reply)
        return absent;
    if constexpr (requires { reply->ResponseData.has_value(); })
        return reply->ResponseData ? RefusalOf(*reply->ResponseData, unsaid) : absent;
    else
        return RefusalOf(reply->ResponseData, unsaid);
}

} // namespace trelm::cardteam
