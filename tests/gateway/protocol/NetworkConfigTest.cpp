#include "gateway/protocol/NetworkConfig.h"

#include <gtest/gtest.h>

#include <set>

namespace trelm::NetworkConfig {
namespace {

TEST(CommandTable, EveryCommandButAutoLoginHasItsOwnNameAndElevenAreExports)
{
    std::set<QString> names;
    int exports = 0;
    for (const NetworkAPIs api : engine::EnumValues<NetworkAPIs>()) {
        const auto config = FindMethodConfig(api);
        ASSERT_EQ(config.has_value(), api != NetworkAPIs::autoLogin) << engine::EnumName(api).toStdString();
        if (config) {
            EXPECT_TRUE(names.insert(config->commandName).second) << config->commandName.toStdString();
            exports += config->isExport;
        }
    }
    EXPECT_EQ(engine::EnumValues<NetworkAPIs>().size(), 58u);
    EXPECT_EQ(names.size(), 57u);
    EXPECT_EQ(exports, 11);
}

TEST(CommandTable, RowsCarryTheGatewaysIds)
{
    const struct {
        NetworkAPIs api;
        int value;
        const char* commandName;
        int componentId, commandId;
        std::optional<QString> componentName;
        bool isExport;
    } rows[] = {
        {NetworkAPIs::enterDrav, 0, "Mobile_EnterDrav", 2050, 9110, std::nullopt, false},
        {NetworkAPIs::getStaticInfo, 1, "Mobile_GetStaticInfo", 2050, 9112, std::nullopt, false},
        {NetworkAPIs::getPackInfo, 18, "GetDravRewards", 2050, 9110, "trelm", false},
        {NetworkAPIs::toggleAutoPilot, 22, "Mobile_UserAdmin_ToggleAutoPilot", 2050, 9110, "careermode", false},
        {NetworkAPIs::getMyLeagues, 20, "Mobile_GetMyLeagues", 2060, 801, "careermode", false},
        {NetworkAPIs::getTeamRostersExport, 30, "CareerMode_GetTeamRostersExport", 2060, 111, "careermode", true},
        {NetworkAPIs::getWeeklyPassingStatsExport, 40, "CareerMode_GetWeeklyPassingStatsExport", 2060, 122,
         "careermode", true},
        {NetworkAPIs::validateCaptcha, 42, "ValidateCaptcha", 2069, 10, "frontdoor", false},
        {NetworkAPIs::getSetsFilterData, 48, "Mobile_GetFilterData", 2050, 9110, "drav", false},
        {NetworkAPIs::makeDraftPackPicks, 51, "Mobile_MakeDraftPackPicks", 2050, 9110, "drav", false},
        {NetworkAPIs::userAdminBootUser, 55, "Mobile_UserAdmin_BootUser", 2060, 844, "careermode", false},
        {NetworkAPIs::ping, 56, "ping", 9, 2, "util", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.commandName);
        EXPECT_EQ(static_cast<int>(row.api), row.value);
        const auto config = FindMethodConfig(row.api).value();
        EXPECT_EQ(config.commandName, row.commandName);
        EXPECT_EQ(config.componentId, row.componentId);
        EXPECT_EQ(config.commandId, row.commandId);
        EXPECT_EQ(config.componentName, row.componentName);
        EXPECT_EQ(config.isExport, row.isExport);
    }
}

TEST(CommandTable, OnlyTheTwoFirstPageCommandsHaveQueryPairs)
{
    for (const NetworkAPIs api : engine::EnumValues<NetworkAPIs>()) {
        const QueryPairs* pairs = FindNetworkParameters(api);
        if (api != NetworkAPIs::getBinderPage && api != NetworkAPIs::searchAuctions) {
            EXPECT_EQ(pairs, nullptr) << engine::EnumName(api).toStdString();
            continue;
        }
        ASSERT_NE(pairs, nullptr);
        EXPECT_EQ(*pairs, (QueryPairs{{"offset", "0"}, {"count", "99"}}));
    }
}

TEST(CommandTable, FailureTextsOfKnownStatusesOnly)
{
    EXPECT_EQ(FindNetworkErrorText(503), "Service Unavailable - The server is not ready to handle the request.");
    EXPECT_EQ(FindNetworkErrorText(401), "Unauthorized - Authentication is required or has failed.");
    EXPECT_EQ(FindNetworkErrorText(418), std::nullopt);
    EXPECT_EQ(FindNetworkErrorText(200), std::nullopt);
}

} // namespace
} // namespace trelm::NetworkConfig
