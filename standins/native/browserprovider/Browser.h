#pragma once

#include "native/core/Hub.h"

#include <chrono>
#include <stop_token>

namespace native {

/// Opens an address in the user's browser: each program of `BROWSER` in turn, else `xdg-open`, never through a
/// shell. When none can take it, the address is printed for the user to open.
void OpenInBrowser(const std::string& address);

/// A provider of the system browser. Sign-ins that are handed it show their page through it and wait for the
/// browser's return; `close` gives up every such wait. Each idle of its hub reaps the browsers that have ended.
class BrowserProvider : public Object {
public:
    using Clock = std::chrono::steady_clock;
    using Params = std::map<std::string, std::string>;

    using Object::Object;

    /// A provider that takes turns in the hub's idle, in which it reaps the browsers that have ended.
    static std::shared_ptr<BrowserProvider> Make(Hub& hub);
    void Idle() override;

    /// Shows the page, whose address `Page` makes from the loopback address that catches the return to `path`, and
    /// gives the query of the first return that `accepts` takes. None when the time is up, `stop` is asked or the
    /// provider is closed. Call it without the lock.
    std::optional<Params> Visit(const std::string& path, const std::function<std::string(const std::string&)>& page,
                                const std::function<bool(const Params&)>& accepts, Clock::duration limit,
                                std::stop_token stop);

    /// Gives up every wait that the provider's sign-ins are in, the browser's and what follows it. Needs the lock.
    void Close()
    {
        m_closing.request_stop();
        m_closing = {};
    }
    /// Asked by the next `Close`. Needs the lock.
    std::stop_token Closing() const { return m_closing.get_token(); }

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t control = 0;

private:
    std::stop_source m_closing;
};

} // namespace native
