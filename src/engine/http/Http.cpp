#include "engine/http/Http.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/http/Transfer.h"

#include <map>

namespace engine::http {
namespace {

struct Pending {
    QPointer<const QObject> owner;
    Completion done;
    std::unique_ptr<Transfer> transfer;
};

/// The connections and the requests that use them.
struct Client {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<RequestId, Pending> requests;
};

std::unique_ptr<Client> client;
RequestId lastId = 0;
int silenceLimit = 15;
QString extraCaFile = qEnvironmentVariable("TRELM_CA_FILE");

std::unique_ptr<Transfer> StartTransfer(Request request)
{
    return std::make_unique<Transfer>(client->multi.get(), std::move(request), extraCaFile);
}

void Finish(CURL* handle, CURLcode code)
{
    const auto found =
        std::ranges::find(client->requests, handle, [](const auto& each) { return each.second.transfer->Handle(); });
    Pending& pending = found->second;
    if (auto next = pending.transfer->NextRequest(code)) {
        pending.transfer = StartTransfer(std::move(*next));
        return;
    }

    const Response response = pending.transfer->TakeResponse(code);
    const Completion done = IsAlive(pending.owner) ? std::move(pending.done) : nullptr;
    client->requests.erase(found);
    try {
        if (done)
            done(response);
    } catch (const std::exception& failure) {
        log::Error("[Http] A request's completion failed: {0}", failure.what());
    }
}

} // namespace

RequestId Send(const QObject* owner, Request request, Completion done)
{
    if (!client)
        client = std::make_unique<Client>();
    client->requests[++lastId] = {owner, std::move(done), StartTransfer(std::move(request))};
    return lastId;
}

void Cancel(RequestId id)
{
    if (client)
        client->requests.erase(id);
}

void Shutdown()
{
    client.reset();
}

void Poll()
{
    if (InFlight() == 0)
        return;
    std::erase_if(client->requests, [](const auto& each) { return !IsAlive(each.second.owner); });

    int count = 0;
    curl_multi_perform(client->multi.get(), &count);
    // A completion may send, cancel or shut down, so nothing is held across one.
    while (const CURLMsg* message = client ? curl_multi_info_read(client->multi.get(), &count) : nullptr)
        Finish(message->easy_handle, message->data.result);
}

int InFlight()
{
    return client ? static_cast<int>(client->requests.size()) : 0;
}

void WaitForActivity(int milliseconds)
{
    if (InFlight() > 0)
        curl_multi_poll(client->multi.get(), nullptr, 0, milliseconds, nullptr);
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
