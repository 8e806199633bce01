#include "sandbox/Server.h"

#include "sandbox/Config.h"
#include "sandbox/Services.h"
#include "sandbox/account/OAuth.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/control/ControlPath.h"
#include "sandbox/control/Faults.h"
#include "sandbox/core/HttpHost.h"
#include "sandbox/gateway/Envelope.h"
#include "sandbox/gateway/Gateway.h"
#include "sandbox/remote/RemoteServices.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>

namespace sandbox {
namespace {

using Kind = FaultRule::Kind;

/// The record of a sandbox that runs for days must not grow without end.
constexpr std::size_t kRecordLimit = 5000;

/// Everything that a reset replaces. Requests in progress keep the one they began with.
struct World {
    World(std::string origin, std::function<Time()> clock, Router::Notice notice)
        : router(std::move(origin), std::move(clock), std::move(notice))
    {
    }

    Router router;
    std::vector<std::unique_ptr<Service>> services = MakeServices(router);
};

} // namespace

/// The road of a request: named, recorded, struck by a fault or answered by its service.
class Server::Core {
public:
    Core(Server& server, int port, Router::Notice notice)
        : m_server(server), notice(std::move(notice)), host(std::in_place, port)
    {
    }

    Time Now() const
    {
        const auto stopped = stoppedClock.load();
        return stopped == Time() ? std::chrono::system_clock::now() : stopped;
    }

    Reply Handle(Request request)
    {
        if (request.path.starts_with(kControlRoot))
            return Control(m_server, request);
        const auto command = CommandRequest::Parse(request);

        std::unique_lock lock(mutex);
        const auto current = world;
        const auto* route = command ? nullptr : current->router.FindRoute(request);
        const auto exchange = std::make_shared<Exchange>(Exchange{request,
                                                                  command ? command->name
                                                                  : route ? route->name
                                                                          : "unknown",
                                                                  command ? command->payload : request.body});
        if (record.size() == kRecordLimit)
            record.pop_front();
        record.push_back(exchange);
        if (offline)
            return exchange->reply = {Reply::kDropped};

        const auto strike = faults.Take(exchange->name);
        auto reply = strike ? Substitute(strike->rule, *exchange, command) : std::nullopt;
        if (!reply)
            reply = command ? Dispatch(*command, request) : Follow(route, request, lock);
        if (strike && strike->rule.kind == Kind::Mutate)
            reply->body = Mutated(reply->body, static_cast<std::uint32_t>(strike->rule.number));
        exchange->reply = *reply;
        lock.unlock();

        if (strike)
            faults.Wait(*strike);
        return std::move(*reply);
    }

private:
    Reply Dispatch(const CommandRequest& command, const Request& request, const std::optional<Refusal>& refusal = {})
    {
        return m_server.With<Gateway>([&](Gateway& gateway) { return gateway.Dispatch(command, request, refusal); });
    }

    static Reply Follow(const Router::Route* route, const Request& request,
                        std::unique_lock<std::recursive_mutex>& lock)
    {
        if (!route)
            return Reply::Text("Not found.", 404);
        if (route->locking == Router::Locking::Exclusive)
            return route->handler(request);
        lock.unlock();
        auto reply = route->handler(request);
        lock.lock();
        return reply;
    }

    /// What a fault answers in place of the handler; nothing when the handler is to run.
    std::optional<Reply> Substitute(const FaultRule& fault, const Exchange& exchange,
                                    const std::optional<CommandRequest>& command)
    {
        switch (fault.kind) {
        case Kind::Status:
            return Reply::Text(fault.text, static_cast<int>(fault.number));
        case Kind::Drop:
            return Reply{Reply::kDropped};
        case Kind::Junk:
            return Reply{200, "application/json", "<<junk, not JSON>>"};
        case Kind::Empty:
            return Reply{};
        case Kind::NoRecord:
            return command ? envelope::NoRecord() : Reply::Of(Json::object());
        case Kind::Refuse:
            if (command)
                return Dispatch(*command, exchange, Refusal{fault.text});
            return exchange.name == "login" ? envelope::Failure({envelope::kSystemError, "ERR_REFUSED", fault.text})
                                            : oauth::Error("invalid_grant", fault.text);
        case Kind::Error:
            return envelope::Failure({fault.number, "ERR_INJECTED", fault.text.empty() ? "Gateway error" : fault.text});
        case Kind::Expire:
            if (command)
                m_server.With<Gateway>([&](Gateway& gateway) { gateway.EndSession(command->session); });
            return envelope::SessionExpired();
        case Kind::Reply:
            return Reply{200, "application/json", fault.text};
        default:
            return std::nullopt;
        }
    }

    Server& m_server;

public:
    const Router::Notice notice;
    std::atomic<Time> stoppedClock;
    Faults faults;
    std::recursive_mutex mutex; ///< Guards the members below and the services' state.
    std::shared_ptr<World> world;
    std::deque<std::shared_ptr<Exchange>> record;
    bool offline = false;
    std::optional<HttpHost> host;
    const std::string controlToken = tokens::Random() + tokens::Random();
};

Json Exchange::Payload() const
{
    return Json::parse(payload);
}

Server::Server(int port, Router::Notice notice) : m_core(std::make_unique<Core>(*this, port, std::move(notice)))
{
    Reset();
    m_core->host->Serve([this](Request request) { return m_core->Handle(std::move(request)); });
}

Server::~Server()
{
    SetOffline(true);
    m_core->faults.Clear("*");
    m_core->host.reset();
}

int Server::Port() const
{
    return m_core->host->Port();
}

std::string Server::Origin() const
{
    return "http://127.0.0.1:" + std::to_string(Port());
}

std::string Server::Config() const
{
    return ConfigFor(Origin()).dump(2);
}

namespace {

void WritePrivately(const std::string& path, const std::string& content)
{
    namespace fs = std::filesystem;
    const auto draft = path + ".new";
    std::ofstream file(draft);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    if (!(file << content << std::endl))
        throw std::runtime_error("cannot write " + path);
    fs::rename(draft, path);
}

} // namespace

void Server::WriteConfig(const std::string& path) const
{
    WritePrivately(path, Config());
}

std::string Server::ControlToken() const
{
    return m_core->controlToken;
}

void Server::WriteControlToken(const std::string& path) const
{
    WritePrivately(path, ControlToken());
}

void Server::Reset()
{
    const std::lock_guard lock(m_core->mutex);
    m_core->faults.Clear("*");
    m_core->record.clear();
    m_core->offline = false;
    m_core->world = std::make_shared<World>(
        Origin(), [this] { return m_core->Now(); }, m_core->notice);
}

void Server::SetTime(Time now)
{
    m_core->stoppedClock = now;
}

void Server::SetRemoteConfig(const std::string& key, const std::string& text)
{
    With<RemoteServices>([&](RemoteServices& remote) { remote.SetValue(key, text); });
}

void Server::ExpireSessions()
{
    With<Gateway>([](Gateway& gateway) { gateway.EndSessions(); });
}

std::vector<Exchange> Server::Requests(std::string_view name) const
{
    const std::lock_guard lock(m_core->mutex);
    std::vector<Exchange> found;
    for (const auto& exchange : m_core->record) {
        if (name == "*" || exchange->name == name)
            found.push_back(*exchange);
    }
    return found;
}

void Server::ClearRequests()
{
    const std::lock_guard lock(m_core->mutex);
    m_core->record.clear();
}

std::size_t Server::Held(std::string_view name) const
{
    return m_core->faults.Waiting(name);
}

void Server::Fault(const std::string& name, std::string_view kind, std::string_view value)
{
    const std::lock_guard lock(m_core->mutex);
    if (name != "*" && !FindCommandInfo(name) && !m_core->world->router.HasRoute(name))
        throw std::invalid_argument("no command or route is called \"" + name + "\"");
    if (kind == "offline")
        m_core->offline = value != "off";
    else if (kind == "clear")
        m_core->faults.Clear(name);
    else if (kind == "release")
        m_core->faults.Release(name, value.empty() ? -1 : std::stoi(std::string(value)));
    else
        m_core->faults.Add(FaultRule::Parse(name, kind, value));
}

Json Server::Command(const Persona& persona, const std::string& name, const Json& payload)
{
    const auto* info = FindCommandInfo(name);
    if (!info)
        throw std::invalid_argument("no command is called \"" + name + "\"");
    const auto run = [&](Gateway& gateway) { return gateway.Run(*info, {persona, payload, Request(), m_core->Now()}); };
    auto reply = Json::parse(With<Gateway>(run).body);
    return reply.contains("responseInfo") ? std::move(reply["responseInfo"]["value"]) : std::move(reply);
}

Json Server::Command(const Persona& persona, const std::string& name)
{
    return Command(persona, name, Json::object());
}

std::shared_ptr<const std::vector<std::unique_ptr<Service>>> Server::LockServices()
{
    const auto lock = std::make_shared<std::lock_guard<std::recursive_mutex>>(m_core->mutex);
    return {lock, &m_core->world->services};
}

} // namespace sandbox
