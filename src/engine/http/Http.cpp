/*
 * Keeps the owner and completion of each request while a separately loaded transport carries out
 * the exchange. `Send` creates the client on first use, records the request and starts it; `Poll`
 * drops requests whose owner has ended, then gathers the failures and the transport's results and
 * delivers them. `Shutdown` destroys the client, so the other functions have to cope with its
 * absence, and a later `Send` builds a new one.
 */
#include "engine/http/Http.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/http/Transport.h"

#include <map>
#include <memory>

namespace engine::http {
namespace {

struct Pending {
    QPointer<const QObject> owner;
    Completion done;
};

/// The connections and the requests that use them. Without a transport (its module could not be loaded) every
/// request fails at the next `Poll`.
struct Client {
    std::unique_ptr<Transport> transport;
    std::map<RequestId, Pending> requests;
    std::vector<Transport::Finished> failed;
};

std::unique_ptr<Client> client;
// Incremented before use, so the first id is 1. `Shutdown` does not reset it, so an old id cannot
// match a request of a later client.
RequestId lastId = 0;
int silenceLimit = 15;
QString extraCaFile = qEnvironmentVariable("TRELM_CA_FILE");

/// Loaded with the first request and kept.
std::unique_ptr<Transport> LoadTransport(QString& error)
{
    static QString failure;
    // The lookup runs once per process, and `failure` is static so that its text is still there
    // when a later client asks again.
    static const auto make =
        reinterpret_cast<http::MakeTransport>(ModuleEntry("libtrelm_http.so", "trelm_MakeTransport", failure));
    if (!make) {
        error = "The HTTP transport cannot be loaded: " + failure;
        log::Error("[Http] {0}", error.toStdString());
        return nullptr;
    }
    return std::unique_ptr<Transport>(make());
}

void Deliver(const Transport::Finished& finished)
{
    const auto found = client->requests.find(finished.id);
    // The request may have been cancelled after its result was collected, for instance by an
    // earlier completion of the same batch.
    if (found == client->requests.end())
        return;
    // The completion is moved out and its entry erased before the call, because the completion may
    // itself change the map or destroy the client.
    const Completion done = IsAlive(found->second.owner) ? std::move(found->second.done) : nullptr;
    client->requests.erase(found);
    try {
        if (done)
            done(finished.response);
    } catch (const std::exception& failure) {
        log::Error("[Http] A request's completion failed: {0}", failure.what());
    }
}

} // namespace

RequestId Send(const QObject* owner, Request request, Completion done)
{
    QString error;
    if (!client) {
        client = std::make_unique<Client>();
        client->transport = LoadTransport(error);
    }
    client->requests[++lastId] = {owner, std::move(done)};
    if (client->transport)
        client->transport->Start(lastId, std::move(request), silenceLimit, extraCaFile);
    else
        client->failed.push_back({lastId, {Result::ConnectionError, 0, {}, request.url, error}});
    return lastId;
}

void Cancel(RequestId id)
{
    if (!client)
        return;
    client->requests.erase(id);
    if (client->transport)
        client->transport->Stop(id);
}

void Shutdown()
{
    client.reset();
}

void Poll()
{
    if (InFlight() == 0)
        return;
    std::erase_if(client->requests, [](const auto& each) {
        if (IsAlive(each.second.owner))
            return false;
        if (client->transport)
            client->transport->Stop(each.first);
        return true;
    });

    // The list is emptied before any completion runs, so a request that fails inside one waits for
    // the next `Poll`.
    std::vector<Transport::Finished> finished = std::exchange(client->failed, {});
    if (client->transport)
        std::ranges::move(client->transport->Perform(), std::back_inserter(finished));
    // A completion may send, cancel or shut down, so each finished request is looked up again before its own.
    for (const Transport::Finished& each : finished) {
        if (!client)
            return;
        Deliver(each);
    }
}

int InFlight()
{
    return client ? static_cast<int>(client->requests.size()) : 0;
}

void WaitForActivity(int milliseconds)
{
    // A queued failure is already work for `Poll`, so sleeping would only delay it.
    if (InFlight() > 0 && client->failed.empty() && client->transport)
        client->transport->Wait(milliseconds);
}

int SilenceLimit()
{
    return silenceLimit;
}

void SetSilenceLimit(int seconds)
{
    silenceLimit = seconds;
}

void SetExtraCaFile(const QString& path)
{
    extraCaFile = path;
}

} // namespace engine::http
