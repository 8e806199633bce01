// A 99-card binder page, as the gateway sends it, read into the app's card records, against QJsonDocument merely
// parsing the same text.
#include "Comparison.h"

#include "engine/json/Json.h"
#include "records/Response.h"
#include "records/cardteam/Binder.h"
#include "sandbox/Server.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Json.h"

#include <QByteArray>
#include <QJsonDocument>

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

constexpr int kCards = 99;

/// The whole reply, envelope and all, of the main persona's first binder page.
QByteArray BinderReply()
{
    sandbox::Server server;
    const sandbox::Json record =
        server.Command(sandbox::MainPersona(), "Mobile_GetBinderPage",
                       {{"count", kCards}, {"filterNodeList", sandbox::Json::array()}, {"offset", 0}, {"sort", 0}});
    const sandbox::Json reply = {
        {"responseInfo", {{"tdfid", 134357900}, {"tdfclass", "Mobile_GetBinderPageResponse"}, {"value", record}}}};
    return QByteArray::fromStdString(reply.dump());
}

} // namespace

int main()
{
    const QByteArray text = BinderReply();
    trelm::Response<trelm::BinderData> check;
    if (!engine::json::Read(text, check) || !check.responseInfo || !check.responseInfo->Value ||
        check.responseInfo->Value->Deck.size() != kCards) {
        std::cerr << "bench-binder-reply: the sandbox gave no page of " << kCards << " cards\n";
        return 1;
    }

    const auto ours = [&] {
        trelm::Response<trelm::BinderData> reply;
        engine::json::Read(text, reply);
        reply.responseInfo->Value->Init();
    };
    const auto reference = [&] { (void)QJsonDocument::fromJson(text); };
    const bench::Timing timing = bench::Compare(ours, reference, 20);
    return bench::Report("binder-99-card-reply", timing, 1.0) ? 0 : 1;
}
