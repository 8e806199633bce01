#include "engine/transport/Transfer.h"
#include "engine/transport/TlsClose.h"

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

/// A URL that names no port means its scheme's own.
int PortOf(const QUrl& url)
{
    return url.port(url.scheme() == "https" ? 443 : 80);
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

Transfer::Transfer(CURLM* multi, Request request, int silenceLimit, const QString& extraCaFile, long totalMilliseconds)
    : m_multi(multi), m_request(std::move(request))
{
    const long patience = m_request.inactivitySeconds > 0 ? m_request.inactivitySeconds : silenceLimit;
    const bool isLoopback = IsLoopback(QUrl(m_request.url));
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.toUtf8().replace(' ', "%20").constData());
    // Plain http would show what a request carries to anyone on the way; only the sandbox on loopback speaks it.
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    // HTTP/2 where the peer offers it: a burst of pictures from one host shares a connection.
    curl_easy_setopt(m_handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
    // The answer is decoded here, so that nothing after the end of a compressed stream goes unnoticed.
    if (m_request.acceptsCompression)
        curl_easy_setopt(m_handle, CURLOPT_ACCEPT_ENCODING, Decoder::kOffered);
    curl_easy_setopt(m_handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, patience);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, patience);
    // A byte now and then keeps the low-speed check quiet; this ends the exchange all the same.
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, totalMilliseconds);
    curl_easy_setopt(m_handle, CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    // Refused at its Content-Length, before a byte of it is kept; `Take` counts what comes without one.
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBodyBytes));
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(m_handle, CURLOPT_HEADERDATA, this);
    if (isLoopback)
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    SetTrust(extraCaFile);
    curl_easy_setopt(m_handle, CURLOPT_SSL_CTX_FUNCTION, tls::Watch);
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

// The system's roots are looked up by their hashed names in its folder as a handshake needs them: reading the whole
// bundle would parse every root there is, at the first request, on the thread that draws the frames.
void Transfer::SetTrust(const QString& extraCaFile)
{
    const QByteArray extra = QFile::encodeName(extraCaFile);
    static const char* const folder = curl_version_info(CURLVERSION_NOW)->capath;
    if (folder) {
        curl_easy_setopt(m_handle, CURLOPT_CAPATH, folder);
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, extra.isEmpty() ? nullptr : extra.constData());
    } else if (!extra.isEmpty()) {
        // A build that knows only a bundle trusts the extra file instead of it.
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, extra.constData());
    }
}

void Transfer::SetHeaders()
{
    bool hasContentType = false;
    for (const auto& [name, value] : m_request.headers) {
        hasContentType |= name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        QString line = value.isEmpty() ? name + ";" : name + ": " + value;
        m_headers = curl_slist_append(m_headers, line.remove('\r').remove('\n').toUtf8().constData());
    }
    // A bare name switches off a header that libcurl would add. Its `Expect: 100-continue` before a large body stays:
    // a peer that refuses the upload says so before the body is sent, and its answer is heard rather than lost to a
    // connection that it reset while the body was still coming.
    if (!hasContentType)
        m_headers = curl_slist_append(m_headers, "Content-Type:");
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

// Returning less than was given ends the transfer with a write error.
size_t Transfer::OnData(char* data, size_t size, size_t count, void* self)
{
    return static_cast<Transfer*>(self)->Take({data, static_cast<qsizetype>(size * count)});
}

size_t Transfer::Take(QByteArrayView data)
{
    if (!m_hasDecoder) {
        m_hasDecoder = true;
        curl_header* encoding = nullptr;
        const bool isEncoded =
            curl_easy_header(m_handle, "Content-Encoding", 0, CURLH_HEADER, -1, &encoding) == CURLHE_OK;
        // An encoding that was not offered is as unreadable as one that is not known.
        m_isBadlyEncoded = isEncoded && (!m_request.acceptsCompression || !m_decoder.Begin(encoding->value));
        // Room for the whole body at once, where the answer says how long it is: grown as it came, the buffer would
        // hold up to twice the body until the answer is read, and be copied at each step.
        curl_off_t length = -1;
        if (curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0)
            m_received.reserve(static_cast<qsizetype>(std::min<curl_off_t>(length, m_request.maxBodyBytes)));
    }
    // As sent and as decoded, the answer is held to its cap: a stream that decodes to little still counts.
    m_sentBytes += data.size();
    const qsizetype before = m_received.size();
    m_isOversize = m_sentBytes > m_request.maxBodyBytes;
    m_isBadlyEncoded = m_isBadlyEncoded || (!m_isOversize && !m_decoder.Feed(data, m_received, m_request.maxBodyBytes));
    bytesInFlight += m_received.size() - before;
    m_isOversize = m_isOversize || m_received.size() > m_request.maxBodyBytes || bytesInFlight > kMaxBytesInFlight;
    if (!m_isOversize && !m_isBadlyEncoded)
        return data.size();
    // Refused answers keep no body; what this one held is given back before the others take their next bytes, so that
    // it alone fails for crossing the cap on all.
    bytesInFlight -= m_received.size();
    m_received = {};
    return 0;
}

// Each head ends with an empty line; an interim one (100, 103) is followed by another.
size_t Transfer::OnHeader(char* line, size_t size, size_t count, void* self)
{
    const QByteArrayView text(line, static_cast<qsizetype>(size * count));
    if (text == "\r\n" || text == "\n") {
        auto* const transfer = static_cast<Transfer*>(self);
        transfer->m_isExpectRefused = transfer->Status() == 417;
        transfer->FollowEnd();
    }
    return size * count;
}

// An answer with neither a length nor chunks ends with its connection; over TLS, only the peer's close of its session
// tells that end from a cut. An interim answer, a 204 and a 304 have no body to end.
void Transfer::FollowEnd()
{
    m_peerClosed.reset();
    const int status = Status();
    if (status < 200 || status == 204 || status == 304)
        return;
    long version = 0;
    curl_easy_getinfo(m_handle, CURLINFO_HTTP_VERSION, &version);
    curl_header* header = nullptr;
    const bool hasLength = curl_easy_header(m_handle, "Content-Length", 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
    const bool isChunked = curl_easy_header(m_handle, "Transfer-Encoding", 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
                           QByteArrayView(header->value).contains("chunked");
    curl_tlssessioninfo* session = nullptr;
    if (version >= CURL_HTTP_VERSION_2_0 || hasLength || isChunked ||
        curl_easy_getinfo(m_handle, CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK || !session ||
        session->backend != CURLSSLBACKEND_OPENSSL || !session->internals)
        return;
    m_peerClosed = std::make_shared<bool>(false);
    tls::Follow(session->internals, m_peerClosed);
}

// When a reused connection dies without an answer, libcurl sends the request again on a new one. The peer may have
// acted on the first, so a POST refuses that second attempt. A peer that refused to be asked for its go-ahead acted on
// nothing: libcurl asks again without the question.
int Transfer::OnAboutToSend(void* self, char*, char*, int, int)
{
    auto* const transfer = static_cast<Transfer*>(self);
    const bool isRepeated =
        std::exchange(transfer->m_wasSent, true) && !std::exchange(transfer->m_isExpectRefused, false);
    return isRepeated ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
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
    if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0 || PortOf(to) != PortOf(from))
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
    } else if (code == CURLE_OK && m_peerClosed && !*m_peerClosed) {
        response.result = Result::ConnectionError;
        response.error = curl_easy_strerror(CURLE_RECV_ERROR);
        response.body.clear();
    } else if (m_isBadlyEncoded || (code == CURLE_OK && !m_decoder.IsComplete())) {
        response.result = Result::DataProcessingError;
        response.error = curl_easy_strerror(CURLE_BAD_CONTENT_ENCODING);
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
