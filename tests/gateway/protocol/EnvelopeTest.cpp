#include "gateway/protocol/Envelope.h"
#include "engine/core/Clock.h"
#include "engine/json/Json.h"
#include "gateway/protocol/Environment.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

using NetworkConfig::NetworkAPIs;

struct Note_PostBody : Base_PostBody {
    QString note;
    JSON_FIELDS(note)
};

struct Empty_PostBody : Base_PostBody {};

RequestInfo Inner(const QByteArray& posted)
{
    const auto envelope = engine::json::Parse<RpcBody>(posted).value();
    return engine::json::Parse<RequestInfo>(envelope.requestInfo.toUtf8()).value();
}

TEST(Envelope, WrapsTheBodyTwiceInOrder)
{
    engine::clock::UseSteppedWallTime(1'700'000'000'500);
    const auto posted = GetRPCBody(NetworkAPIs::getStaticInfo, {}, "device-7", 3).value();

    EXPECT_EQ(posted, R"({"apiVersion":2,"clientDevice":3,"requestInfo":"{\"messageExpirationTime\":1700000000,)"
                      R"(\"deviceId\":\"device-7\",\"commandName\":\"Mobile_GetStaticInfo\",\"componentId\":2050,)"
                      R"(\"commandId\":9112,\"ipAddress\":\"127.0.0.1\",\"requestPayload\":\"{}\",)"
                      R"(\"componentName\":\"drav\",\"messageAuthData\":{\"authData\":\"\",\"authCode\":\"\"}}"})");
    EXPECT_EQ(GetRPCBody(NetworkAPIs::getStaticInfo, RequestBody(Empty_PostBody{}), "device-7", 3), posted);
}

TEST(Envelope, AQuoteInABodyIsEscapedOncePerLayer)
{
    const auto posted = GetRPCBody(NetworkAPIs::bidOnAuction, Note_PostBody{{}, R"(say "hi")"}, "d", 1).value();

    EXPECT_TRUE(posted.contains(R"(\"requestPayload\":\"{\\\"note\\\":\\\"say \\\\\\\"hi\\\\\\\"\\\"}\")"));
    EXPECT_EQ(Inner(posted).requestPayload, R"({"note":"say \"hi\""})");
}

TEST(Envelope, ComponentNamesAndExportsAndMissingRows)
{
    EXPECT_EQ(Inner(GetRPCBody(NetworkAPIs::getPackInfo, {}, "d", 1).value()).componentName, "trelm");
    EXPECT_EQ(Inner(GetRPCBody(NetworkAPIs::setCaptchaSessionToken, {}, "d", 1).value()).componentName, "frontdoor");
    EXPECT_EQ(GetRPCBody(NetworkAPIs::getStandingsExport, Note_PostBody{{}, "x"}, "d", 1), R"({"note":"x"})");

    QString error;
    EXPECT_EQ(GetRPCBody(NetworkAPIs::autoLogin, {}, "d", 1, &error), std::nullopt);
    EXPECT_EQ(error, "[NetworkManager] No MethodConfig found for autoLogin");
}

TEST(Envelope, HeadersInOrderWithTheChosenPlatformsServiceId)
{
    const auto names = [](const Headers& headers) {
        QStringList list;
        for (const auto& [name, value] : headers)
            list << name + "=" + value;
        return list.join(" ");
    };
    EXPECT_EQ(names(GetDefaultPostHeaders(nullptr)), "X-Application-Key=BRENNIC-TRELM Accept=application/json "
                                                     "X-CORVANE-ID=0 X-CORVANE-VOID-RESP=XML "
                                                     "Content-Type=application/json");
    UserPlatform platform;
    EXPECT_EQ(GetDefaultPostHeaders(&platform).ValueOr("X-CORVANE-ID"), "0");
    platform.CorvaneServiceId = "quartz-2027";
    EXPECT_EQ(GetDefaultPostHeaders(&platform).ValueOr("X-CORVANE-ID"), "quartz-2027");
}

TEST(Envelope, AddressesKeepTheSessionOutOfTheirLoggedForm)
{
    Settings settings;
    settings.CorvaneWalUrl = "https://gate.example.test/wal/";
    const struct {
        NetworkAPIs api;
        QString session, url, loggable;
    } cases[] = {
        {NetworkAPIs::enterDrav, "S1", "https://gate.example.test/wal/trelm/Process/S1",
         "https://gate.example.test/wal/trelm/Process/"},
        {NetworkAPIs::searchAuctions, "S1", "https://gate.example.test/wal/trelm/Process/S1?offset=0&count=99",
         "https://gate.example.test/wal/trelm/Process/?offset=0&count=99"},
        {NetworkAPIs::getLeagueTeamsExport, "S1",
         "https://gate.example.test/wal/trelm/CareerMode_GetLeagueTeamsExport/S1",
         "https://gate.example.test/wal/trelm/CareerMode_GetLeagueTeamsExport/"},
        {NetworkAPIs::ping, "../a b?c", "https://gate.example.test/wal/trelm/Process/..%2Fa%20b%3Fc",
         "https://gate.example.test/wal/trelm/Process/"},
    };
    for (const auto& each : cases) {
        const auto address = GetCommandAddress(each.api, &settings, each.session).value();
        EXPECT_EQ(address.url, each.url);
        EXPECT_EQ(address.loggable, each.loggable);
    }

    QString error;
    EXPECT_EQ(GetCommandAddress(NetworkAPIs::enterDrav, nullptr, "S1", &error), std::nullopt);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(GetCommandAddress(NetworkAPIs::autoLogin, &settings, "S1"), std::nullopt);
    EXPECT_EQ(GetClientDevice(nullptr), 1);
}

} // namespace
} // namespace trelm
