#pragma once

#include "engine/http/Http.h"

#include <curl/curl.h>

namespace engine::http {

/// One exchange with one address: a libcurl handle, set up for a request.
class Transfer {
public:
    /// A peer silent for `silenceLimit` seconds fails, unless the request names its own limit.
    Transfer(CURLM* multi, Request request, int silenceLimit, const QString& extraCaFile);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    CURL* Handle() const { return m_handle; }

    /// The request to which the finished exchange redirects, when that is to be followed.
    std::optional<Request> NextRequest(CURLcode code) const;
    Response TakeResponse(CURLcode code);

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static int OnAboutToSend(void* self, char*, char*, int, int);

    void SetHeaders();
    int Status() const;
    QString RedirectTarget() const;
    bool IsStopAddress(const QString& url) const;
    bool MayFollow(const QString& target) const;

    CURLM* m_multi;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    Request m_request;
    QByteArray m_received;
    bool m_wasSent = false;
    bool m_isOversize = false;
};

} // namespace engine::http
