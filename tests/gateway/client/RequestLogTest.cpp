/*
 * Checks the log of sent requests: how a text becomes a quoted CSV field, and how rows share
 * storage for texts that repeat. A row is opened first and described afterwards, and its texts are
 * stored already quoted.
 */
#include "gateway/client/RequestLog.h"
#include "shell/utility/Utility.h"

#include <gtest/gtest.h>

namespace trelm::testing {
namespace {

using NetworkConfig::NetworkAPIs;

TEST(RequestLogCsv, AFieldIsQuotedWithItsInnerQuotesDoubled)
{
    const struct {
        QString text;
        QString field;
    } cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {R"({"name":"Ives"})", R"("{""name"":""Ives""}")"},
        {R"("")", R"("""""")"},
    };
    // Two quotes become six: each inner one is doubled, which makes four, and the outer pair is
    // added.
    for (const auto& each : cases) {
        const QString field = Utility::MakeJsonReadyForCSV(each.text);
        EXPECT_EQ(field, each.field) << each.text.toStdString();
        EXPECT_EQ(field.capacity(), field.size()) << "a field kept for the run holds no spare room";
    }
}

/// The log is never trimmed: what repeats from send to send is kept once, and each row still reads as it was sent.
TEST(RequestLog, RowsOfACommandShareTheTextsThatDidNotChange)
{
    RequestLog log;
    const auto describe = [&log](NetworkAPIs api, const QString& url, const QString& headers, const QString& body) {
        log.Describe(log.Open(api, EStateKey::Menu), url, headers, body);
    };
    describe(NetworkAPIs::getMyLeagues, "/leagues", R"({"key":"a"})", R"({"at":1})");
    describe(NetworkAPIs::getLeagueHub, "/hub", R"({"key":"a"})", R"({"at":2})");
    // Repeats the address and headers of the first row, with another command in between, so
    // sharing has to look back further than the last row.
    describe(NetworkAPIs::getMyLeagues, "/leagues", R"({"key":"a"})", R"({"at":3})");
    describe(NetworkAPIs::getMyLeagues, "/leagues?page=2", R"({"key":"b"})", R"({"at":4})");

    const auto& rows = log.Rows();
    ASSERT_EQ(rows.size(), 4u);
    // isSharedWith asks whether both strings use the same memory, so an equal copy would fail.
    // Bodies are left out because each one differs.
    EXPECT_TRUE(rows[2].url.isSharedWith(rows[0].url));
    EXPECT_TRUE(rows[2].headers.isSharedWith(rows[0].headers));

    // The last row changes the address and headers of its command. The earlier rows that share the
    // old texts must keep them.
    const struct {
        QString url, headers, body;
    } expected[] = {
        {"/leagues", R"("{""key"":""a""}")", R"("{""at"":1}")"},
        {"/hub", R"("{""key"":""a""}")", R"("{""at"":2}")"},
        {"/leagues", R"("{""key"":""a""}")", R"("{""at"":3}")"},
        {"/leagues?page=2", R"("{""key"":""b""}")", R"("{""at"":4}")"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows[row].url, expected[row].url);
        EXPECT_EQ(rows[row].headers, expected[row].headers);
        EXPECT_EQ(rows[row].body, expected[row].body);
    }
}

} // namespace
} // namespace trelm::testing
