#include "native/authentication/Account.h"

#include "native/core/Files.h"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace native::account {

std::string Address()
{
    auto address = files::Setting("AccountService").value_or("");
    if (address.empty())
        throw Failure(MakeError(kDomain, kUnreachable, "No account service is set up"));
    // The client secret and every token go to this address; in the clear, only on loopback.
    constexpr std::string_view kPlain = "http://";
    if (!address.starts_with("https://")) {
        const auto host =
            address.starts_with(kPlain)
                ? address.substr(kPlain.size(), address.find_first_of(":/", kPlain.size()) - kPlain.size())
                : std::string();
        if (host != "127.0.0.1" && host != "localhost")
            throw Failure(MakeError(kDomain, kUnreachable, "The account service is reached over https only"));
    }
    if (!address.ends_with('/'))
        address += '/';
    return address;
}

namespace {

/// A client of the service's host, and the path of the base address on it.
std::pair<httplib::Client, std::string> Connect()
{
    const auto address = Address();
    const auto pathStart = address.find('/', address.find("//") + 2);
    std::pair<httplib::Client, std::string> connection{httplib::Client(address.substr(0, pathStart)),
                                                       address.substr(pathStart)};
    connection.first.set_connection_timeout(std::chrono::seconds(5));
    connection.first.set_read_timeout(kSilenceLimit);
    return connection;
}

/// Sends the request, and ends it when `stop` is asked: the client is stopped from a thread of its own, as a stop
/// may be asked under the lock and the client's stop waits for a connection being made.
httplib::Result Send(httplib::Client& client, const httplib::Request& request, std::stop_token stop)
{
    std::jthread stopping;
    const std::stop_callback giveUp(stop, [&] { stopping = std::jthread([&client] { client.stop(); }); });
    if (stop.stop_requested())
        return httplib::Result(nullptr, httplib::Error::Canceled);
    return client.send(request);
}

} // namespace

void Reach(std::string_view path, std::stop_token stop)
{
    auto [client, base] = Connect();
    httplib::Request request;
    request.method = "GET";
    request.path = base + std::string(path);
    if (!Send(client, request, stop) || stop.stop_requested())
        throw Failure(MakeError(kDomain, kUnreachable, "The account service cannot be reached"));
}

Json Post(std::string_view path, const Form& form, Error refusal, std::stop_token stop)
{
    auto [client, base] = Connect();
    const httplib::Params params(form.begin(), form.end());
    httplib::Request request;
    request.method = "POST";
    request.path = base + std::string(path);
    request.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
    request.body = httplib::detail::params_to_query_str(params);
    // A service that trickles its answer, or sends one far larger than any sign-in's, is given up: the sign-in's
    // worker, which the app's exit waits for, never hangs on it.
    constexpr auto kTotalTime = std::chrono::seconds(60);
    constexpr std::uint64_t kLargestAnswer = 1 << 20;
    const auto deadline = std::chrono::steady_clock::now() + kTotalTime;
    request.progress = [deadline](std::uint64_t received, std::uint64_t) {
        return received <= kLargestAnswer && std::chrono::steady_clock::now() < deadline;
    };
    const auto answer = Send(client, request, stop);
    if (!answer || stop.stop_requested())
        throw Failure(MakeError(kDomain, kUnreachable, "The account service cannot be reached"));
    auto json = Json::parse(answer->body, nullptr, false);
    const bool isObject = !json.is_discarded() && json.is_object();
    // A 4xx turns the request down, whatever its body says: the service is up, and what was sent is refused. A
    // request that took too long or came too often is no refusal of what it carried: the service is busy.
    const bool isBusy = answer->status == 408 || answer->status == 429;
    if (answer->status >= 400 && answer->status < 500 && !isBusy) {
        const auto description = isObject ? json.find("error_description") : json.end();
        refusal.reason = description != json.end() && description->is_string()
                             ? description->get<std::string>()
                             : "The account service refused the request";
        throw Failure(std::move(refusal));
    }
    if (answer->status >= 400 || !isObject)
        throw Failure(MakeError(kDomain, kUnavailable, "The account service is unavailable"));
    return json;
}

} // namespace native::account
