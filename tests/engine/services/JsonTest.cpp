/*
 * Carries C++ structs to JSON text and back through the field lists declared beside them, and pins
 * what the reader forgives and what it refuses. Record, with its Base and a tree of Node, gathers
 * the value kinds, and the tests parse text into it and compare what comes out. Refused texts must
 * also leave an error message, one that repeats none of the input's values. The enum test covers
 * the name lookup by which the lenient test's "bids" and the printed "Bids" are understood.
 */
#include "engine/json/Json.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// POINT follows COIN and so is 2, while 3 stays without a name; both facts are used below.
NAMED_ENUM(Currency, NONE = -1, COIN = 1, POINT, TRAINING = 0x4);

struct Node {
    int Id = 0;
    std::vector<Node> Children;
    JSON_FIELDS(JSON_KEY(Id, "id"), Children)
};

struct Base {
    virtual ~Base() = default;
    quint64 LeagueId = 0;
    JSON_FIELDS(JSON_KEY(LeagueId, "leagueId"))
};

struct Record : Base {
    NAMED_MEMBER_ENUM(Kind, Browse, Bids);

    // With "count" and "Count" both listed, an exact match has to win over one that ignores case.
    qint64 big = 0;
    // Not zero, so that a null in the text can be seen to leave the default standing.
    int count = 15;
    int Count = 0;
    bool flag = false;
    double price = 0;
    QString name;
    std::optional<QString> note;
    Kind kind = Kind::Browse;
    std::shared_ptr<Node> tree;
    OrderedMap<Currency, int> wallet;
    OrderedMap<qint64, QString> members;
    json::Value extra;
    // Left out of the field list: it stays 7 even when the text says "local":1.
    int local = 7;
    JSON_FIELDS_AFTER(Base, big, count, Count, flag, price, name, note, kind, tree, wallet, members, extra)
};

TEST(Json, WritesCompactlyInDeclaredOrderAndReadsItBack)
{
    // The numbers sit at edges. 18446744073709551615 is the largest quint64, and 9007199254740993
    // is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through one. The map
    // keys stand unsorted, 9000000000 before 1, to show that insertion order is kept.
    const QByteArray text =
        R"({"leagueId":18446744073709551615,"big":-9007199254740993,"count":1,"Count":2,"flag":true,"price":0.1,)"
        R"("name":"Zoë \"Z\"\n\u0001\\ \t","note":null,"kind":1,"tree":{"id":1,"Children":[{"id":2,"Children":[]}]},)"
        R"("wallet":{"TRAINING":3,"COIN":5},"members":{"9000000000":"b","1":"a"},"extra":{"z":[1,null],"a":"x"}})";

    const auto record = json::Parse<Record>(text);

    ASSERT_TRUE(record);
    EXPECT_EQ(json::Write(*record).toStdString(), text.toStdString());
    EXPECT_EQ(json::Write(*json::Parse<Record>(json::Write(*record, json::Layout::Indented))), text);
}

TEST(Json, ReadsAgainAfterALargeDocumentGaveItsBuffersBack)
{
    // A megabyte of children: past what the parser keeps between documents.
    QByteArray large = R"({"id":1,"Children":[)";
    for (int child = 0; child < 60000; ++child)
        large += (child ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(child) + R"(,"Children":[]})";
    large += "]}";
    // The second round reads the large document after a small one, so both changes of size are
    // covered.
    for (int round = 0; round < 2; ++round) {
        const auto tree = json::Parse<Node>(large);
        ASSERT_TRUE(tree);
        ASSERT_EQ(tree->Children.size(), 60000u);
        EXPECT_EQ(tree->Children.back().Id, 59999);
        const auto small = json::Parse<Node>(R"({"id":7,"Children":[{"id":8,"Children":[]}]})");
        ASSERT_TRUE(small);
        EXPECT_EQ(small->Children.at(0).Id, 8);
    }
}

TEST(Json, ReadsLeniently)
{
    // 3.0 fits a whole number because it has no fraction; 1.5 is refused in the next test.
    const auto record = json::Parse<Record>(R"({"LEAGUEID":"12","big":3.0,"count":null,"flag":"True","price":"2.5",
        "Name":42,"kind":"bids","wallet":{"2":9},"local":1,"unknown":{"a":[]}})");

    ASSERT_TRUE(record);
    EXPECT_EQ(Format("{} {} {} {} {} {} {} {}", record->LeagueId, record->big, record->count, record->flag,
                     record->price, record->name, record->kind, record->local)
                  .toStdString(),
              "12 3 15 true 2.5 42 Bids 7");
    // The key "2" is the number of POINT, so keys may be numbers as well as names.
    EXPECT_EQ(record->wallet.ValueOr(Currency::POINT), 9);
}

TEST(Json, BadTextGivesAnErrorThatQuotesNoValue)
{
    // Balanced and well formed, so depth alone is the reason to refuse it.
    const QByteArray deep = "{\"extra\":" + QByteArray(100, '[') + QByteArray(100, ']') + "}";
    // 2147483648 is one more than an int holds, and the byte ff never occurs in UTF-8.
    const QByteArray texts[] = {"",
                                "secret",
                                R"({"name":"secret)",
                                "[]",
                                R"({"count":"secret"})",
                                R"({"count":2147483648})",
                                R"({"count":1.5})",
                                R"({"leagueId":-1})",
                                R"({"name":{}})",
                                R"({"kind":"secret"})",
                                R"({"members":{"secret":"a"}})",
                                R"({"tree":{"children":5}})",
                                "{\"name\":\"\xff\"}",
                                deep,
                                QByteArray(1000000, '[')};
    for (const QByteArray& text : texts) {
        QString error;
        EXPECT_FALSE(json::Parse<Record>(text, &error)) << text.left(40).toStdString();
        EXPECT_FALSE(error.isEmpty() || error.contains("secret")) << error.toStdString();
    }
}

TEST(NamedEnum, KnowsItsNames)
{
    EXPECT_EQ(EnumName(Currency::NONE), "NONE");
    EXPECT_EQ(EnumName(Currency{3}), "3");
    EXPECT_EQ(EnumFromName<Currency>("training"), Currency::TRAINING);
    EXPECT_EQ(EnumFromName<Currency>("training", Qt::CaseSensitive), std::nullopt);
}

} // namespace
