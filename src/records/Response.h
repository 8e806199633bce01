#pragma once

#include "engine/json/Record.h"

namespace trelm {

/// The base of every reply record.
struct iBaseResponseValue {
    virtual ~iBaseResponseValue();

    /// Prepares the record right after it is read, before any caller sees it. A `std::exception` fails the reply.
    virtual void Init() {}

    JSON_FIELDS()
};

/// The status block inside most card-team replies.
struct ResponseData {
    qint64 cacheTime = 0;
    QString captchaGuid;
    QString captchaPrivacyMsg;
    QString captchaPublicKey;
    int uiErrorCode = 0;
    QString message;
    /// When the gateway answered, in microseconds since the Unix epoch.
    qint64 responseTime = 0;
    QString captchaTimeout;
    QString captchaUrl;

    JSON_FIELDS(cacheTime, captchaGuid, captchaPrivacyMsg, captchaPublicKey, uiErrorCode, message, responseTime,
                captchaTimeout, captchaUrl)
};

/// The detail of a gateway error.
struct ErrorMessage {
    QString commandSeverity;
    QString errorString;

    JSON_FIELDS(commandSeverity, errorString)
};

/// The error part of a reply.
struct CorvaneError {
    static constexpr qint64 kSessionExpired = 0x40040000;

    int component = 0;
    qint64 errorcode = 0;
    QString errorname;
    std::optional<ErrorMessage> errortdf;

    JSON_FIELDS(component, errorcode, errorname, errortdf)
};

/// A record wrapped with the gateway's name for its type.
template <typename T>
struct ResponseInfo {
    qint64 tdfid = 0;
    QString tdfclass;
    std::shared_ptr<T> Value;

    JSON_FIELDS(tdfid, tdfclass, Value)
};

/// The envelope of every reply.
template <typename T>
struct Response {
    std::optional<ResponseInfo<T>> responseInfo;
    std::optional<CorvaneError> error;

    JSON_FIELDS(responseInfo, error)
};

} // namespace trelm
