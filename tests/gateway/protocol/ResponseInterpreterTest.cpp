#include "Fixtures.h"

namespace trelm {
namespace {

using NetworkConfig::NetworkAPIs;
using testing::Counted;
using Outcome = ResponseInterpreter::Outcome<Counted>;

class Replies : public testing::ProtocolTest {};

std::optional<Response<Counted>> Live(const QByteArray& text, NetworkAPIs api = NetworkAPIs::getHubEntryData)
{
    return ResponseInterpreter::ParseJsonToResponse<Counted>(text, api, false, "{}", "https://gate.example.test/");
}

TEST_F(Replies, EveryLiveTextIsCachedAndTheRecordPreparedOnce)
{
    const auto reply = Live(R"({"responseInfo":{"tdfid":7,"tdfclass":"Hub","VALUE":{"number":12}}})");
    ASSERT_TRUE(reply && reply->responseInfo && reply->responseInfo->Value);
    EXPECT_EQ(reply->responseInfo->Value->number, 12);
    EXPECT_EQ(reply->responseInfo->Value->inits, 1);

    const auto empty = Live("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->responseInfo || empty->error);
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::getHubEntryData), "{}");

    EXPECT_EQ(Live(""), std::nullopt);
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::getHubEntryData), "{}");
    EXPECT_TRUE(parsingErrors.empty());
}

TEST_F(Replies, OnlyAReplyThatWasReadAndPreparedIsCachedAndAnUnreadableOneIsReportedWithItsText)
{
    EXPECT_EQ(Live("abc", NetworkAPIs::getDepthChart), std::nullopt);
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::getDepthChart), std::nullopt);
    EXPECT_ANY_THROW(Live(R"({"responseInfo":{"value":{"number":-1}}})", NetworkAPIs::getDepthChart));
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::getDepthChart), std::nullopt) << "a reply that failed is not kept";

    ASSERT_EQ(parsingErrors.size(), 1u);
    EXPECT_EQ(parsingErrors[0].api, NetworkAPIs::getDepthChart);
    EXPECT_EQ(parsingErrors[0].json, "abc");
    EXPECT_TRUE(parsingErrors[0].live);
    EXPECT_FALSE(parsingErrors[0].message.isEmpty());
}

TEST_F(Replies, AStoredTextReadBackIsStoredAgainButAnUnreadableOneIsNot)
{
    const auto record = ResponseInterpreter::ParseJsonResponseToObject<Counted>(
        R"({"responseInfo":{"value":{"number":3}}})", NetworkAPIs::getStaticInfo, R"("DummyData")", "NA");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->inits, 1);
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::getStaticInfo), R"({"responseInfo":{"value":{"number":3}}})");

    EXPECT_EQ(
        ResponseInterpreter::ParseJsonResponseToObject<Counted>("{\"responseInfo\":", NetworkAPIs::ping, {}, "NA"),
        nullptr);
    EXPECT_EQ(JsonManager::CachedText(NetworkAPIs::ping), std::nullopt);
    ASSERT_EQ(parsingErrors.size(), 1u);
    EXPECT_FALSE(parsingErrors[0].live);
}

TEST_F(Replies, WhatALiveReplyMeans)
{
    const auto message = [](const Outcome& outcome) {
        return std::get<NetworkError>(outcome).ErrorMessage.value_or("(absent)").toStdString();
    };
    const auto interpret = [](const QByteArray& text, NetworkAPIs api = NetworkAPIs::enterDrav) {
        return ResponseInterpreter::Interpret(Live(text, api), text, 200, api);
    };

    const auto both = interpret(R"({"responseInfo":{"value":{}},"error":{"errorcode":5,)"
                                R"("errortdf":{"errorString":"No such card"}}})");
    EXPECT_EQ(message(both), "No such card");
    EXPECT_EQ(message(interpret(R"({"error":{"errorcode":5}})")), "(absent)");
    EXPECT_TRUE(std::holds_alternative<ResponseInterpreter::SessionExpired>(
        interpret(R"({"error":{"errorcode":1074003968,"errortdf":{"errorString":"gone"}}})")));
    EXPECT_EQ(message(interpret("{}")), "L_NO_RESPONSE_DESC");
    EXPECT_EQ(message(interpret("")), "Server Error");
    EXPECT_EQ(message(interpret("<html>")), "Server Error");
    EXPECT_EQ(message(interpret("", NetworkAPIs::getStandingsExport)), "Server Error");
    EXPECT_EQ(std::get<ResponseInterpreter::RawText>(interpret("{}", NetworkAPIs::getStandingsExport)).text, "{}");

    const auto noRecord = interpret(R"({"responseInfo":{"tdfid":1}})");
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<Counted>>(noRecord));
    EXPECT_EQ(std::get<std::shared_ptr<Counted>>(noRecord), nullptr);

    const NetworkError error = std::get<NetworkError>(ResponseInterpreter::Interpret(
        Live(R"({"error":{"errorcode":9}})"), R"({"error":{"errorcode":9}})", 502, NetworkAPIs::openPack));
    EXPECT_EQ(error.StatusCode, 502);
    EXPECT_EQ(error.NetworkAPI, NetworkAPIs::openPack);
    EXPECT_EQ(error.RawResponse, R"({"error":{"errorcode":9}})");
}

} // namespace
} // namespace trelm
