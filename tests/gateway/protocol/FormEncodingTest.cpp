#include "gateway/protocol/FormEncoding.h"

#include <gtest/gtest.h>

namespace trelm::form {
namespace {

TEST(FormEncoding, EscapesAsAFormBodyWants)
{
    engine::OrderedMap<QString, QString> fields;
    fields["client_id"] = "trelm app";
    fields["code"] = "a+b/c=é&~";
    fields["persona_id"] = "317239";
    EXPECT_EQ(Encode(fields), "client_id=trelm+app&code=a%2bb%2fc%3d%c3%a9%26~&persona_id=317239");
    EXPECT_EQ(PercentEncode("a b&c"), "a%20b%26c");
}

TEST(FormEncoding, TakesOnlyTheParameterOfThatName)
{
    const QString address = "http://127.0.0.1:1/done?xcode=no&code=A%2BB&state=s1";
    EXPECT_EQ(QueryParameter(address, "code"), "A+B");
    EXPECT_EQ(QueryParameter(address, "state"), "s1");
    EXPECT_EQ(QueryParameter(address, "missing"), std::nullopt);
    EXPECT_EQ(QueryParameter("not an address", "code"), std::nullopt);
}

TEST(FormEncoding, ThePersonaCodeComesFromTheQueryOrElseFromTheBodyUpToTheNextParameter)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"http://127.0.0.1/trelm/signed-in?code=pc-17&state=s1", "pc-17"},
        {"http://127.0.0.1/trelm/signed-in?xcode=no&code=pc-18", "pc-18"},
        {"http://127.0.0.1/trelm/signed-in?state=s1", std::nullopt},
        {"code=pcode-body", "pcode-body"},
        {"code=pcode-body&expires=60", "pcode-body"},
        {"code=", ""},
        {"no code here", std::nullopt},
    };
    for (const auto& [reply, code] : cases)
        EXPECT_EQ(ReplyParameter(reply, "code"), code) << reply;
}

} // namespace
} // namespace trelm::form
