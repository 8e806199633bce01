/*
 * Runs one non-blocking TCP connection, with or without TLS, and keeps the TLS contexts that
 * connections share. The constructor begins the connect; Connect is asked until it no longer says
 * Again, then StartTls and Handshake follow if TLS is wanted, then Send and Receive. Calls that
 * would block return Again, and m_events holds the poll event that the last operation needs. Once
 * m_ssl is set, Send and Receive go through OpenSSL, whose outcomes SslResult translates.
 */
#include "engine/transport/Connection.h"

#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine::http {
namespace {

// Reads errno, so it has to come right after the failed call. An interrupted call counts too, as
// it can simply be made again.
bool IsAgain()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

int FdOf(BIO* bio)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(bio)));
}

/// OpenSSL's own socket BIO writes with write(2), which raises SIGPIPE on a closed connection; this one sends.
BIO_METHOD* SocketMethod()
{
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "trelm socket");
        BIO_meth_set_write(made, [](BIO* bio, const char* data, int size) {
            // SSL_get_error tells a full socket from a broken one by these flags, so one left from
            // an earlier call would mislead it.
            BIO_clear_retry_flags(bio);
            const auto sent = ::send(FdOf(bio), data, static_cast<size_t>(size), MSG_NOSIGNAL);
            if (sent < 0 && IsAgain())
                BIO_set_retry_write(bio);
            return static_cast<int>(sent);
        });
        BIO_meth_set_read(made, [](BIO* bio, char* data, int size) {
            BIO_clear_retry_flags(bio);
            const auto received = ::recv(FdOf(bio), data, static_cast<size_t>(size), 0);
            if (received < 0 && IsAgain())
                BIO_set_retry_read(bio);
            return static_cast<int>(received);
        });
        // OpenSSL flushes after writing and takes 0 for a failure, so a flush answers 1; other
        // commands get 0.
        BIO_meth_set_ctrl(made, [](BIO*, int command, long, void*) -> long { return command == BIO_CTRL_FLUSH; });
        BIO_meth_set_create(made, [](BIO* bio) {
            // OpenSSL refuses to read or write through a BIO that is not marked as initialised.
            BIO_set_init(bio, 1);
            return 1;
        });
        return made;
    }();
    return method;
}

bool IsNumeric(const std::string& host)
{
    in6_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

} // namespace

TlsContexts::TlsContexts() = default;

TlsContexts::~TlsContexts()
{
    for (const auto& [file, context] : m_contexts)
        SSL_CTX_free(context);
}

// One context for each CA file, owned here, so the caller must not free it. Null if the file
// cannot be loaded; that is not stored, so the next call tries again.
SSL_CTX* TlsContexts::Find(const QString& extraCaFile)
{
    if (const auto found = m_contexts.find(extraCaFile); found != m_contexts.end())
        return found->second;
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    // An intermediate that is trusted is enough, as it was with the previous client.
    X509_VERIFY_PARAM_set_flags(SSL_CTX_get0_param(context), X509_V_FLAG_PARTIAL_CHAIN);
    SSL_CTX_set_default_verify_paths(context);
    // SSL_write may then return after part of the bytes, and a repeated write may pass the same
    // bytes from another address.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // A body that runs to the connection's end is told by its close, with or without the notice.
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // ALPN puts a name's length before it, 8 here. sizeof also counts the closing null, which is
    // left out: 10 - 1 = 9 bytes.
    static const unsigned char protocols[] = "\x08http/1.1";
    SSL_CTX_set_alpn_protos(context, protocols, sizeof protocols - 1);
    if (!extraCaFile.isEmpty() &&
        SSL_CTX_load_verify_locations(context, QFile::encodeName(extraCaFile).constData(), nullptr) != 1) {
        ERR_clear_error();
        SSL_CTX_free(context);
        return nullptr;
    }
    ERR_clear_error();
    return m_contexts[extraCaFile] = context;
}

Connection::Connection(const Address& address)
    : m_fd(::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)), m_events(POLLOUT)
{
    if (m_fd < 0)
        return;
    const int on = 1;
    setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&address.storage), address.size) != 0 &&
        errno != EINPROGRESS) {
        ::close(m_fd);
        m_fd = -1;
    }
}

Connection::~Connection()
{
    // This frees the BIO as well, but not the descriptor, which the BIO merely borrows.
    if (m_ssl)
        SSL_free(m_ssl);
    if (m_fd >= 0)
        ::close(m_fd);
}

Connection::Io Connection::Connect()
{
    if (m_fd < 0)
        return Io::Failed;
    // The socket turns writable when the connect ends, well or badly, and SO_ERROR tells which.
    // The timeout of 0 keeps this from waiting.
    pollfd polled{m_fd, POLLOUT, 0};
    if (::poll(&polled, 1, 0) == 0)
        return Io::Again;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return Io::Failed;
    return Io::Done;
}

void Connection::StartTls(SSL_CTX* context, const std::string& host)
{
    m_host = host;
    m_ssl = SSL_new(context);
    BIO* bio = BIO_new(SocketMethod());
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(m_fd)));
    SSL_set_bio(m_ssl, bio, bio);
    // SNI carries names only, so an address is left for IsPeerTheHost to check after the
    // handshake.
    if (!IsNumeric(host)) {
        SSL_set_tlsext_host_name(m_ssl, host.c_str());
        SSL_set1_host(m_ssl, host.c_str());
    }
}

Connection::Io Connection::Handshake(Fault& fault)
{
    ERR_clear_error();
    const Io io = SslResult(SSL_connect(m_ssl));
    if (io == Io::Done && !IsPeerTheHost()) {
        fault = Fault::Certificate;
        return Io::Failed;
    }
    if (io == Io::Failed || io == Io::Closed) {
        // The verify result is also set by a host name that does not match, so that counts as a
        // certificate fault; other failures are TLS faults.
        fault = SSL_get_verify_result(m_ssl) != X509_V_OK ? Fault::Certificate : Fault::Tls;
        ERR_clear_error();
        return Io::Failed;
    }
    return io;
}

// A name was checked during the handshake. An address must be among the certificate's, or be its common name when
// it names none of its own.
bool Connection::IsPeerTheHost() const
{
    if (!IsNumeric(m_host))
        return true;
    // This adds a reference, which X509_free gives back below.
    X509* certificate = SSL_get1_peer_certificate(m_ssl);
    if (!certificate)
        return false;
    bool matches = X509_check_ip_asc(certificate, m_host.c_str(), 0) == 1;
    if (!matches && X509_get_ext_by_NID(certificate, NID_subject_alt_name, -1) < 0) {
        char name[256] = {};
        X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
        matches = m_host == name;
    }
    X509_free(certificate);
    return matches;
}

Connection::Io Connection::Send(QByteArrayView bytes, qsizetype& sent)
{
    sent = 0;
    if (m_ssl) {
        ERR_clear_error();
        // SSL_write counts in int, so one call offers 1 GiB at most. The caller goes on from sent.
        const int written =
            SSL_write(m_ssl, bytes.data(), static_cast<int>(std::min<qsizetype>(bytes.size(), 1 << 30)));
        sent = std::max(written, 0);
        return SslResult(written);
    }
    const auto written = ::send(m_fd, bytes.data(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    m_events = POLLOUT;
    if (written < 0)
        return IsAgain() ? Io::Again : Io::Failed;
    sent = written;
    return Io::Done;
}

Connection::Io Connection::Receive(char* buffer, qsizetype size, qsizetype& received)
{
    received = 0;
    if (m_ssl) {
        ERR_clear_error();
        const int read = SSL_read(m_ssl, buffer, static_cast<int>(size));
        received = std::max(read, 0);
        return SslResult(read);
    }
    const auto read = ::recv(m_fd, buffer, static_cast<size_t>(size), 0);
    m_events = POLLIN;
    if (read < 0)
        return IsAgain() ? Io::Again : Io::Failed;
    received = read;
    // recv gives 0 when the peer has closed its side.
    return read == 0 ? Io::Closed : Io::Done;
}

Connection::Io Connection::SslResult(int code)
{
    if (code > 0)
        return Io::Done;
    // A read may have to wait for a write, or the reverse, so m_events follows OpenSSL's answer
    // and not the operation. Callers clear the error queue beforehand, or an old error would be
    // taken for this one.
    switch (SSL_get_error(m_ssl, code)) {
    case SSL_ERROR_WANT_READ:
        m_events = POLLIN;
        return Io::Again;
    case SSL_ERROR_WANT_WRITE:
        m_events = POLLOUT;
        return Io::Again;
    case SSL_ERROR_ZERO_RETURN:
        return Io::Closed;
    default:
        ERR_clear_error();
        return Io::Failed;
    }
}

// Bytes already decrypted inside OpenSSL do not make the socket readable, so a poll alone would
// miss them.
bool Connection::HasPending() const
{
    return m_ssl && SSL_pending(m_ssl) > 0;
}

bool Connection::IsReusable() const
{
    if (HasPending())
        return false;
    // MSG_PEEK leaves what it sees in place. A result of 0 is a close and 1 an unexpected byte;
    // either rules out another exchange.
    char byte = 0;
    // Nothing to read: an idle peer that has sent neither its close nor anything else.
    return ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace engine::http
