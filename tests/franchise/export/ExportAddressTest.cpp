/*
 * Pins the paths that exported data is posted to, first the league's base and then the part for a
 * week.
 */
#include "franchise/export/ExportAddress.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

TEST(ExportAddress, PathsKeepTheAddressAsTypedButGiveItAScheme)
{
    // Only a missing scheme is added. A trailing slash or an empty device therefore leaves a
    // double slash in the result.
    const struct {
        const char* typed;
        const char* device;
        const char* expected;
    } cases[] = {
        {"https://stats.example.org", "dev", "https://stats.example.org/dev/7"},
        {"http://stats.example.org/", "dev", "http://stats.example.org//dev/7"},
        {"stats.example.org/in", "PS5", "https://stats.example.org/in/PS5/7"},
        {"https://stats.example.org", "", "https://stats.example.org//7"},
    };
    for (const auto& [typed, device, expected] : cases)
        EXPECT_EQ(ExportAddress::LeagueBase(typed, device, 7), expected) << typed;
}

TEST(ExportAddress, WeekPathsCountFromOneAndNameThePreSeason)
{
    // Stage 0 gives "pre" and the others tried give "reg"; the week is written plus one, so -1
    // becomes 0.
    EXPECT_EQ(ExportAddress::WeekPath(0, 0), "/week/pre/1");
    EXPECT_EQ(ExportAddress::WeekPath(1, 3), "/week/reg/4");
    EXPECT_EQ(ExportAddress::WeekPath(-1, -1), "/week/reg/0");
}

} // namespace
} // namespace trelm
