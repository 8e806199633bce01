/*
 * Opens pages in the system browser and, for a sign-in, waits on a loopback server for the browser
 * to come back. Visit binds a free port, builds the page's address from it, opens the browser and
 * polls until an accepted return, the time limit, a stop or the provider's closing. Started
 * browsers go into one list shared by all providers, which Reap clears as they end; OpenInBrowser
 * and Visit hold the lock while they touch it. The entries below create providers and show pages
 * without waiting for a return.
 */
#include "native/browserprovider/Browser.h"

#include "native/core/Entry.h"
#include "sdk/authentication/BrowserProvider.h"

#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <condition_variable>
#include <cstdio>
#include <thread>

extern char** environ;

namespace native {
namespace {

/// Browsers still running, reaped by pid as they end, never any other child of the program; a browser that cannot
/// show the page says so by its status, and the address is printed then.
struct Launched {
    pid_t pid;
    std::string address;
};
std::vector<Launched> launched;

void PrintAddress(const std::string& address)
{
    std::fprintf(stderr, "No browser could be opened. To go on, open this address in one:\n%s\n", address.c_str());
}

void Reap()
{
    std::erase_if(launched, [](const Launched& browser) {
        int status = 0;
        // With WNOHANG a browser still running gives 0 rather than its pid, and stays in the list.
        // One that has ended is removed; a nonzero exit status or death by a signal also prints
        // its address, so that the user can still go on.
        if (waitpid(browser.pid, &status, WNOHANG) != browser.pid)
            return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            PrintAddress(browser.address);
        return true;
    });
}

bool Launch(const std::string& program, const std::string& address)
{
    // The list ends with a null pointer, as posix_spawnp requires. No shell is involved, so the
    // address arrives as a single argument whatever characters it holds.
    std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    // True means that the program was started, not that it showed the page; that comes out later,
    // in Reap.
    if (program.empty() || posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    launched.push_back({pid, address});
    return true;
}

} // namespace

void OpenInBrowser(const std::string& address)
{
    const Lock lock;
    Reap();
    std::vector<std::string> programs;
    // BROWSER is a list parted by colons: "firefox:chromium" tries firefox, chromium and then
    // xdg-open, and the first that starts ends the search. An entry is taken whole as a program
    // name, and Launch turns down empty ones.
    if (const char* const browsers = std::getenv("BROWSER")) {
        std::istringstream list(browsers);
        for (std::string program; std::getline(list, program, ':');)
            programs.push_back(program);
    }
    programs.emplace_back("xdg-open");
    for (const auto& program : programs) {
        if (Launch(program, address))
            return;
    }
    PrintAddress(address);
}

std::optional<BrowserProvider::Params>
BrowserProvider::Visit(const std::string& path, const std::function<std::string(const std::string&)>& page,
                       const std::function<bool(const Params&)>& accepts, Clock::duration limit, std::stop_token stop)
{
    // Shared with the handler, which runs on the server's threads. Declared before the server and
    // its listening thread, so they outlive both.
    std::mutex mutex;
    std::condition_variable arrived;
    std::optional<Params> outcome;

    httplib::Server server;
    server.Get(path, [&](const httplib::Request& request, httplib::Response& response) {
        const Params query(request.params.begin(), request.params.end());
        // A refused request leaves outcome empty, so a stray or forged return cannot end the wait
        // for the real one.
        if (!accepts(query)) {
            response.status = 400;
            response.set_content("This sign-in was not started here, and is refused.", "text/plain");
            return;
        }
        // What the account page handed back: a code, or the reason why there is none.
        const auto field = [&](const char* name) {
            const auto found = query.find(name);
            return found != query.end() ? found->second : std::string();
        };
        std::string said = "You are signed in.";
        // With error=server_error and no description the page says "The sign-in did not succeed
        // (server_error)."; with neither it says that no code came back. Such a return still fills
        // outcome below and ends the wait, leaving the caller to find that the code is missing.
        if (field("code").empty()) {
            const auto reason = !field("error_description").empty() ? field("error_description") : field("error");
            said = field("error") == "access_denied"
                       ? "The sign-in was cancelled."
                       : "The sign-in did not succeed (" +
                             (reason.empty() ? std::string("no code came back") : reason) + ").";
        }
        response.set_content(said + " You may close this window and go back to Trelm.", "text/plain");
        const std::lock_guard guard(mutex);
        outcome = query;
        arrived.notify_all();
    });
    // Bound before the page's address is made, since the address contains the port.
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw Failure(Code::IDENTITY_BROWSER_ERROR, "No loopback port is free for the browser's return");
    std::jthread listening([&server] { server.listen_after_bind(); });
    // Ensures that the server is up before a browser can return to it, and that the stop at the
    // end meets a running server.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::stop_token closed;
    {
        const Lock lock;
        closed = Closing();
    }
    OpenInBrowser(page("http://127.0.0.1:" + std::to_string(port) + path));

    // Counted from after the browser was launched, so a slow start of the program does not use up
    // the user's time.
    const auto deadline = Clock::now() + limit;
    std::unique_lock guard(mutex);
    // The wait is cut into 20 ms steps because neither a stop nor the provider's closing wakes the
    // condition variable. The mutex is free during each step, which lets the handler store its
    // outcome.
    while (!outcome && Clock::now() < deadline && !stop.stop_requested()) {
        arrived.wait_for(guard, std::chrono::milliseconds(20));
        const Lock lock;
        Reap();
        if (closed.stop_requested())
            break;
    }
    auto result = std::move(outcome);
    // Released before the server is stopped: a handler still waiting for the mutex must be able to
    // finish, or the join of the listening thread would never end. The join happens on return,
    // before the server is destroyed.
    guard.unlock();
    server.stop();
    return result;
}

void BrowserProvider::Idle()
{
    // Pages opened by the show entries have no wait loop of their own, so their browsers are
    // collected here or at the next OpenInBrowser.
    Reap();
}

std::shared_ptr<BrowserProvider> BrowserProvider::Make(Hub& hub)
{
    auto provider = std::make_shared<BrowserProvider>(hub);
    hub.TakeTurns(provider);
    return provider;
}

VELK_ENTRY(velk_browserprovider_SystemBrowserProvider_create_0, [](Handle handle, Hub& hub) {
    BrowserProvider::Make(hub)->Register(handle);
    return handle;
});
VELK_ENTRY(velk_browserprovider_SystemBrowserProvider_create_1,
           [](Handle handle, Hub& hub, Maybe<velk::browserprovider::IBrowserProvider::BrowserProviderParam> param) {
               const auto provider = BrowserProvider::Make(hub);
               if (param) {
                   provider->width = param->width;
                   provider->height = param->height;
                   provider->control = param->control;
               }
               // Registered last, so that whoever looks the handle up finds the size and control
               // already set.
               provider->Register(handle);
               return handle;
           });
VELK_ENTRY(velk_browserprovider_SystemBrowserProvider_destroy, Destroyer<BrowserProvider>);

// A page shown for the program, such as news or help, is only opened: the app's callback address is not one that a
// loopback sign-in waits on, and the listener is a name that the app chose, which may be any object's or none.
VELK_ENTRY(velk_browserprovider_IBrowserProvider_show_0,
           [](BrowserProvider&, const std::string& target, Text /*callbackUrl*/, Handle /*userInfo*/,
              Handle /*listener*/) { OpenInBrowser(target); });
VELK_ENTRY(velk_browserprovider_IBrowserProvider_show_1,
           [](BrowserProvider&, const std::string& target, Text /*callbackUrl*/, Handle /*listener*/) {
               OpenInBrowser(target);
           });
// Visit and BrowserGrant watch the provider's Closing token, through which a close reaches a
// sign-in under way.
VELK_ENTRY(velk_browserprovider_IBrowserProvider_close, [](BrowserProvider& self) { self.Close(); });
VELK_ENTRY(velk_browserprovider_IBrowserProvider_isNativeBrowser, [](BrowserProvider&) { return true; });

// The stand-in's providers hear the browser themselves, so a listener has nothing to be told and nothing to end.
VELK_ENTRY(velk_browserprovider_IBrowserEventListener_onBrowserCallbackUrl, [](Handle, Text) {});
VELK_ENTRY(velk_browserprovider_IBrowserEventListener_onBrowserError, [](Handle, Maybe<Error>) {});
VELK_ENTRY(velk_browserprovider_IBrowserEventListener_onBrowserCancel, [](Handle) {});
VELK_ENTRY(velk_browserprovider_IBrowserEventListener_destroy, [](Handle) {});

VELK_ENTRY(velk_browserprovider_BrowserProviderError_getDomain, [] { return std::string("velk.browserprovider"); });
VELK_ENTRY(velk_browserprovider_getPackageNameBinding, [] { return std::string("velk-browserprovider"); });
VELK_ENTRY(velk_browserprovider_getPackageVersionBinding, [] { return std::string(VELK_VERSION); });

} // namespace native
