#pragma once

#include "engine/http/Http.h"
#include "engine/transport/Decoder.h"

#include <curl/curl.h>

#include <memory>

namespace engine::http {

/// One exchange with one address: a libcurl handle, set up for a request.
class Transfer {
public:
    /// A peer silent for `silenceLimit` seconds fails, unless the request names its own limit; the whole transfer
    /// ends after `totalMilliseconds`, 0 for never.
    Transfer(CURLM* multi, Request request, int silenceLimit, const QString& extraCaFile, long totalMilliseconds);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    CURL* Handle() const { return m_handle; }

    /// The request to which the finished exchange redirects, when that is to be followed.
    std::optional<Request> NextRequest(CURLcode code) const;
    Response TakeResponse(CURLcode code);

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* line, size_t size, size_t count, void* self);
    static int OnAboutToSend(void* self, char*, char*, int, int);

    size_t Take(QByteArrayView data);
    void FollowEnd();
    void SetHeaders();
    void SetTrust(const QString& extraCaFile);
    int Status() const;
    QString RedirectTarget() const;
    bool IsStopAddress(const QString& url) const;
    bool MayFollow(const QString& target) const;

    CURLM* m_multi;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    Request m_request;
    QByteArray m_received;
    /// What came before it was decoded.
    qsizetype m_sentBytes = 0;
    Decoder m_decoder;
    bool m_hasDecoder = false;
    bool m_wasSent = false;
    /// The last head said 417: the peer would not be asked for its go-ahead before the body.
    bool m_isExpectRefused = false;
    bool m_isOversize = false;
    bool m_isBadlyEncoded = false;
    /// Set when the answer ends with its TLS session: whether the peer closed that session itself. Decided when the
    /// head has arrived, so that an answer cut before its first byte of body is no empty success.
    std::shared_ptr<bool> m_peerClosed;
};

} // namespace engine::http
