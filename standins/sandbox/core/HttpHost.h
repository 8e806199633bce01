#pragma once

#include "sandbox/core/Http.h"

#include <functional>
#include <memory>

namespace sandbox {

/// Listens on loopback, for http and https on the same port. Each connection has a thread of its own, so a held reply
/// delays no other.
class HttpHost {
public:
    using Handler = std::function<Reply(Request)>;

    /// Port 0 takes a free one. Throws when it cannot listen.
    explicit HttpHost(int port);
    /// Hangs up on every client and waits for the handlers that still run.
    ~HttpHost();

    int Port() const;
    void Serve(Handler handler);

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace sandbox
