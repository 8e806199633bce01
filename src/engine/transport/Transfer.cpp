#include "engine/transport/Transfer.h"

#include <QFile>
#include <QUrl>

#include <algorithm>

namespace engine::http {
namespace {

/// Below the idle limit of common servers: a POST on a connection that is just being closed could not be repeated.
constexpr long kMaxIdleSeconds = 3;

/// What the answers of all transfers hold now.
qsizetype bytesInFlight = 0;

bool IsLoopback(const QUrl& url)
{
    const QString host = url.host();
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

bool IsCredential(const QString& header)
{
    for (const char* name : {"Authorization", "Proxy-Authorization", "Cookie"}) {
        if (header.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

Transfer::Transfer(CURLM* multi, Request request, int silenceLimit, const QString& extraCaFile)
    : m_multi(multi), m_request(std::move(request))
{
    const long patience = m_request.inactivitySeconds > 0 ? m_request.inactivitySeconds : silenceLimit;
    const bool isLoopback = IsLoopback(QUrl(m_request.url));
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.toUtf8().replace(' ', "%20").constData());
    // Plain http would show what a request carries to anyone on the way; only the sandbox on loopback speaks it.
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    if (m_request.acceptsCompression)
        curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, patience);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, patience);
    // A byte now and then keeps the low-speed check quiet; this ends the exchange all the same.
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, static_cast<long>(m_request.totalSeconds));
    curl_easy_setopt(m_handle, CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    // Refused at its Content-Length, before a byte of it is kept; `OnData` counts what decompression makes of it.
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBodyBytes));
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    if (isLoopback)
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    // This replaces the bundle only; the system's folder of certificates stays trusted.
    if (!extraCaFile.isEmpty())
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, QFile::encodeName(extraCaFile).constData());
    if (m_request.body) {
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
    bytesInFlight -= m_received.size();
    curl_multi_remove_handle(m_multi, m_handle);
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void Transfer::SetHeaders()
{
    bool hasContentType = false;
    for (const auto& [name, value] : m_request.headers) {
        hasContentType |= name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        QString line = value.isEmpty() ? name + ";" : name + ": " + value;
        m_headers = curl_slist_append(m_headers, line.remove('\r').remove('\n').toUtf8().constData());
    }
    // A bare name switches off a header that libcurl would add.
    m_headers = curl_slist_append(m_headers, "Expect:");
    if (!hasContentType)
        m_headers = curl_slist_append(m_headers, "Content-Type:");
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

// Returning less than was given ends the transfer with a write error.
size_t Transfer::OnData(char* data, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t given = size * count; // libcurl gives at most its buffer, far below any cap
    const auto bytes = static_cast<qsizetype>(given);
    if (transfer.m_received.size() + bytes > transfer.m_request.maxBodyBytes ||
        bytesInFlight + bytes > kMaxBytesInFlight) {
        transfer.m_isOversize = true;
        return 0;
    }
    if (transfer.m_received.isEmpty()) {
        // Room for the whole body at once, where the answer says how long it is: grown as it came, the buffer would
        // hold up to twice the body until the answer is read, and be copied at each step.
        curl_off_t length = -1;
        if (curl_easy_getinfo(transfer.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            transfer.m_received.reserve(
                static_cast<qsizetype>(std::min<curl_off_t>(length, transfer.m_request.maxBodyBytes)));
    }
    transfer.m_received.append(data, bytes);
    bytesInFlight += bytes;
    return given;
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

bool Transfer::MayFollow(const QString& target) const
{
    if (m_request.body ||
        std::ranges::any_of(m_request.headers, [](const auto& header) { return IsCredential(header.first); }))
        return false;
    const QUrl from(m_request.url);
    const QUrl to(target);
    if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return false;
    return to.scheme() == "https" || (to.scheme() == "http" && from.scheme() == "http" && IsLoopback(to));
}

std::optional<Request> Transfer::NextRequest(CURLcode code) const
{
    const QString target = RedirectTarget();
    if (code != CURLE_OK || target.isEmpty() || IsStopAddress(target) || m_request.maxRedirects <= 0 ||
        !MayFollow(target))
        return std::nullopt;

    Request next = m_request;
    next.url = target;
    --next.maxRedirects;
    if (Status() != 307 && Status() != 308)
        next.body.reset();
    return next;
}

Response Transfer::TakeResponse(CURLcode code)
{
    bytesInFlight -= m_received.size();
    Response response{Result::Success, Status(), std::exchange(m_received, {}), m_request.url};
    const QString target = RedirectTarget();
    if (m_isOversize || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = Result::DataProcessingError;
        response.error = "The answer is larger than allowed";
        response.body.clear();
    } else if (code != CURLE_OK) {
        const bool isAboutData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
        response.result = isAboutData ? Result::DataProcessingError : Result::ConnectionError;
        response.error = curl_easy_strerror(code == CURLE_ABORTED_BY_CALLBACK ? CURLE_GOT_NOTHING : code);
    } else if (IsStopAddress(target)) {
        response.finalUrl = target;
    } else if (response.status >= 300) {
        response.result = Result::ProtocolError;
        response.error = target.isEmpty()              ? QString("HTTP %1").arg(response.status)
                         : m_request.maxRedirects <= 0 ? QString("Redirect limit exceeded")
                                                       : QString("Redirect not followed");
    }
    return response;
}

} // namespace engine::http
