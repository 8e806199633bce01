#pragma once

#include "engine/transport/Fault.h"
#include "engine/transport/Resolver.h"

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <string>

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace engine::http {

/// The TLS set-ups, one for each file of extra certificates (none: the system's alone).
class TlsContexts {
public:
    TlsContexts();
    ~TlsContexts();
    TlsContexts(const TlsContexts&) = delete;
    TlsContexts& operator=(const TlsContexts&) = delete;

    /// Null when the file cannot be read.
    SSL_CTX* Find(const QString& extraCaFile);

private:
    std::map<QString, SSL_CTX*> m_contexts;
};

/// A socket to one address, non-blocking, with TLS over it when asked.
class Connection {
public:
    enum class Io { Done, Again, Closed, Failed };

    /// Starts connecting; `Connect` tells how that ends.
    explicit Connection(const Address& address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Io Connect();
    /// Verifies the peer's chain and that it is `host`; SNI for a name.
    void StartTls(SSL_CTX* context, const std::string& host);
    Io Handshake(Fault& fault);
    Io Send(QByteArrayView bytes, qsizetype& sent);
    Io Receive(char* buffer, qsizetype size, qsizetype& received);

    int Fd() const { return m_fd; }
    /// What `poll` should wait for before the last call that said `Again` can go on.
    short Events() const { return m_events; }
    /// Whether decrypted bytes wait that `poll` cannot see.
    bool HasPending() const;
    /// Idle, and not closed or written to by the peer since.
    bool IsReusable() const;

    std::chrono::steady_clock::time_point idleSince;

private:
    Io SslResult(int code);
    bool IsPeerTheHost() const;

    int m_fd = -1;
    SSL* m_ssl = nullptr;
    std::string m_host;
    short m_events = 0;
};

} // namespace engine::http
