#include "cardteam/detail/DetailTest.h"

namespace trelm {
namespace {

using Edit = void (*)(sandbox::Json& reply);

/// What a peer may leave out of a card or a reply.
struct Hole {
    const char* name;
    /// Takes something out of the card before its detail opens.
    void (*alterCard)(PlayerCard& card);
    /// Takes something out of the sandbox's reply to that command.
    std::map<std::string, Edit> edits;
};

void PrintTo(const Hole& hole, std::ostream* out)
{
    *out << hole.name;
}

void NoProgram(PlayerCard& card)
{
    card.Program.reset();
}
void NoPlayerData(PlayerCard& card)
{
    card.CardData.Value = nullptr;
}
void PositionBeyondTheMap(PlayerCard& card)
{
    card.CardData.Value->Position = 99;
}
void Nothing(PlayerCard&) {}

/// Only the status block is left.
void OnlyTheStatus(sandbox::Json& reply)
{
    reply = {{"responseData", reply["responseData"]}};
}
void SalesWithoutPrices(sandbox::Json& reply)
{
    reply["recentAuctions"] = {{{"secondsRemaining", -600}}};
    reply["activeAuctions"] = {{{"secondsRemaining", 600}}};
}
void Empty(sandbox::Json& reply)
{
    reply = sandbox::Json::object();
}

const Hole kHoles[] = {
    {"no program", NoProgram, {}},
    {"no player data", NoPlayerData, {}},
    {"a position beyond the rating map", PositionBeyondTheMap, {}},
    {"no sales", Nothing, {{"Mobile_GetItemAuctionSales", OnlyTheStatus}}},
    {"sales without prices", Nothing, {{"Mobile_GetItemAuctionSales", SalesWithoutPrices}}},
    {"no statistics", Nothing, {{"Mobile_GetStatsServiceStatData", Empty}}},
    {"no line-up page", Nothing, {{"Mobile_GetEligiblePlayerPage", Empty}}},
};

/// A detail whose card or replies lack what they usually carry: every tab opens, nothing breaks, and nothing is
/// asked for with a value the app would have had to make up.
class MissingDataTest : public DetailTest, public testing::WithParamInterface<Hole> {};

TEST_P(MissingDataTest, EveryTabOpensAndNothingIsAskedForWithAMadeUpValue)
{
    const Hole& hole = GetParam();
    auto* screen = OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
    // A copy: the sandbox's cards stay whole for the other cases.
    auto card = std::make_shared<PlayerCard>(*FirstOfType(ECardType::CARDTYPE_PLAYER));
    card->CardData.Value = std::make_shared<PlayerSkills>(*card->CardData.Value);
    hole.alterCard(*card);
    Enter(screen, EStateKey::BinderBrowse, Around(card));
    if (!card->CardData.Value) {
        EXPECT_FALSE(Find("Mobile_GetEligiblePlayerPage")) << "a line-up page needs the card's position";
    }
    while (!held.empty()) {
        sandbox::Json reply = server.Command(sandbox::MainPersona(), held[0].command, held[0].body);
        if (const auto edit = hole.edits.find(held[0].command); edit != hole.edits.end())
            edit->second(reply);
        Answer(0, reply);
    }
    ASSERT_EQ(joins, 1);
    EXPECT_TRUE(driver->Shows("detailCard"));
    // Each tab the card has, as its button does (the strip scrolls, so some are out of reach of a tap).
    const std::pair<const char*, void (PlayerDetailScreen::*)()> tabs[] = {
        {"recentSalesTab", &PlayerDetailScreen::OnClick_RecentSales},
        {"activeSalesTab", &PlayerDetailScreen::OnClick_ActiveSales},
        {"attributesTab", &PlayerDetailScreen::OnClick_Attributes},
        {"equippablesTab", &PlayerDetailScreen::OnClick_Equippables},
        {"vsStarterTab", &PlayerDetailScreen::OnClick_CompareVsStarter},
        {"statsTab", &PlayerDetailScreen::OnClick_StatsInfo},
        {"infoTab", &PlayerDetailScreen::OnClick_PlayerInfo},
    };
    for (const auto& tab : tabs) {
        if (!driver->Shows(tab.first))
            continue;
        (screen->*tab.second)();
        driver->Settle(0.5);
        if (tab.second == &PlayerDetailScreen::OnClick_StatsInfo) {
            // With or without statistics, both choices say what they are set to.
            const auto* stats = screen->statsInfoScreen();
            const std::pair<const char*, QString> choices[] = {{"modeDimensionButton", stats->modeDimensionText()},
                                                               {"userDimensionButton", stats->userDimensionText()}};
            for (const auto& [button, text] : choices) {
                const auto* item = stats->findChild<QQuickItem*>(button);
                ASSERT_NE(item, nullptr) << button;
                const auto* label = item->property("label").value<QObject*>();
                ASSERT_NE(label, nullptr) << button;
                EXPECT_FALSE(text.isEmpty()) << button;
                EXPECT_EQ(label->property("text").toString(), text) << button;
            }
        }
    }
    // Whatever the tabs asked for carries the card's own values.
    for (const Held& request : held) {
        if (request.body.contains("position") && card->CardData.Value) {
            EXPECT_EQ(request.body["position"], card->CardData.Value->Position) << request.command;
        }
        EXPECT_FALSE(request.body.contains("position") && !card->CardData.Value) << request.command;
    }

    // The set binder view's window shows the card's pages with what there is.
    PlaceBidPopup* window = OpenAddToSet(card);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isPaged());
    EXPECT_TRUE(driver->Shows("addToSetPager"));
    EXPECT_EQ(window->heightText().isEmpty(), !card->CardData.Value);
    const bool hasRatings = card->CardData.Value && card->CardData.Value->Position != 99;
    EXPECT_EQ(window->attributeRows().size(), hasRatings ? 8 : 0);
}

INSTANTIATE_TEST_SUITE_P(Holes, MissingDataTest, testing::ValuesIn(kHoles),
                         [](const testing::TestParamInfo<Hole>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
} // namespace trelm
