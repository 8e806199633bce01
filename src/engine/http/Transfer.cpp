/*
 * Carries out one request on a libcurl easy handle that is attached to a shared multi handle. The
 * constructor sets every option and attaches the handle, after which libcurl calls back into the
 * object with the body and, for a POST, just before sending. Once libcurl reports a code,
 * `NextRequest` tells whether a redirect leads to another request, and `TakeResponse` builds the
 * final answer when it does not. Both query the handle, so they have to run before the object is
 * destroyed.
 */
#include "engine/http/Transfer.h"

#include <QFile>
#include <QUrl>

namespace engine::http {
namespace {

constexpr qsizetype kMaxBodySize = 256 << 20;

/// Below the idle limit of common servers: a POST on a connection that is just being closed could not be repeated.
constexpr long kMaxIdleSeconds = 3;

// Compares the parsed host, so a name such as localhost.example does not match. QUrl gives an IPv6
// host without its brackets.
bool IsLoopback(const QString& url)
{
    const QString host = QUrl(url).host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

} // namespace

Transfer::Transfer(CURLM* multi, Request request, const QString& extraCaFile)
    : m_multi(multi), m_request(std::move(request))
{
    const long patience = m_request.inactivitySeconds;
    // libcurl copies string options, so the temporary may go at the end of the statement.
    // `CURLOPT_POSTFIELDS` below is the exception.
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.toUtf8().replace(' ', "%20").constData());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    if (m_request.acceptsCompression)
        curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, patience);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit of 1 byte per second, this ends a transfer that stays below that
    // speed for `patience` seconds.
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, patience);
    curl_easy_setopt(m_handle, CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, OnData);
    // libcurl keeps this pointer, so the object must stay at its address while the handle is
    // attached.
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    if (IsLoopback(m_request.url))
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    // This replaces the bundle only; the system's folder of certificates stays trusted.
    if (!extraCaFile.isEmpty())
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, QFile::encodeName(extraCaFile).constData());
    if (m_request.body) {
        // The body is not copied: `m_request.body` must stay unchanged until the handle is
        // removed. The explicit size lets it contain zero bytes.
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body->constData());
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
        curl_easy_setopt(m_handle, CURLOPT_PREREQFUNCTION, OnAboutToSend);
        curl_easy_setopt(m_handle, CURLOPT_PREREQDATA, this);
    }
    SetHeaders();
    curl_multi_add_handle(m_multi, m_handle);
}

Transfer::~Transfer()
{
    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because the handle refers to it.
    curl_multi_remove_handle(m_multi, m_handle);
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void Transfer::SetHeaders()
{
    bool hasContentType = false;
    for (const auto& [name, value] : m_request.headers) {
        hasContentType |= name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        // libcurl reads "Name:" as an order to drop the header; "Name;" sends it with an empty
        // value. Line breaks are removed below so that a value cannot start another header.
        QString line = value.isEmpty() ? name + ";" : name + ": " + value;
        m_headers = curl_slist_append(m_headers, line.remove('\r').remove('\n').toUtf8().constData());
    }
    // A bare name switches off a header that libcurl would add.
    m_headers = curl_slist_append(m_headers, "Expect:");
    // Without this, libcurl would label a POST body as a URL-encoded form.
    if (!hasContentType)
        m_headers = curl_slist_append(m_headers, "Content-Type:");
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

size_t Transfer::OnData(char* data, size_t size, size_t count, void* self)
{
    QByteArray& received = static_cast<Transfer*>(self)->m_received;
    const size_t bytes = size * count;
    received.append(data, static_cast<qsizetype>(bytes));
    // Returning fewer bytes than were offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
    // `TakeResponse` reports as a data-processing error. A body of exactly the limit still passes.
    return received.size() > kMaxBodySize ? 0 : bytes;
}

// When a reused connection dies without an answer, libcurl sends the request again on a new one. The peer may have
// acted on the first, so a POST refuses that second attempt.
int Transfer::OnAboutToSend(void* self, char*, char*, int, int)
{
    return std::exchange(static_cast<Transfer*>(self)->m_wasSent, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

int Transfer::Status() const
{
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

QString Transfer::RedirectTarget() const
{
    const char* target = nullptr;
    curl_easy_getinfo(m_handle, CURLINFO_REDIRECT_URL, &target);
    return QString::fromUtf8(target);
}

bool Transfer::IsStopAddress(const QString& url) const
{
    return !m_request.stopAtRedirectTo.isEmpty() && url.startsWith(m_request.stopAtRedirectTo);
}

// Nothing means that the exchange ends here. With `maxRedirects` at 2, the copies carry 1 and then
// 0, and a third redirect is left to `TakeResponse` as an error.
std::optional<Request> Transfer::NextRequest(CURLcode code) const
{
    const QString target = RedirectTarget();
    if (code != CURLE_OK || target.isEmpty() || IsStopAddress(target) || m_request.maxRedirects <= 0)
        return std::nullopt;

    Request next = m_request;
    next.url = target;
    --next.maxRedirects;
    // Only 307 and 308 keep the method and body; after another redirect the request goes on as a
    // GET.
    if (Status() != 307 && Status() != 308)
        next.body.reset();
    return next;
}

Response Transfer::TakeResponse(CURLcode code)
{
    // Moves the body out, so a second call would give an empty one.
    Response response{Result::Success, Status(), std::move(m_received), m_request.url};
    const QString target = RedirectTarget();
    if (code != CURLE_OK) {
        const bool isAboutData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
        response.result = isAboutData ? Result::DataProcessingError : Result::ConnectionError;
        response.error = curl_easy_strerror(code == CURLE_ABORTED_BY_CALLBACK ? CURLE_GOT_NOTHING : code);
    } else if (IsStopAddress(target)) {
        response.finalUrl = target;
    } else if (response.status >= 300) {
        response.result = Result::ProtocolError;
        response.error = target.isEmpty() ? QString("HTTP %1").arg(response.status) : "Redirect limit exceeded";
    }
    return response;
}

} // namespace engine::http
