#include "cardteam/detail/DetailTest.h"

#include "records/cardteam/CardSets.h"

namespace trelm {
namespace {

/// A binder card put into a set from its detail: the sets that would take it, the one chosen, and the addition.
class AddToSetTest : public DetailTest {
protected:
    AddToSetTest() { Hold<EligibleCardSetsForCard, SetDetailData>(); }
    ~AddToSetTest() override { Release<EligibleCardSetsForCard, SetDetailData>(); }

    /// A card of the binder that some set would take, with the first such set.
    std::pair<std::shared_ptr<PlayerCard>, EligibleCardSet> EligibleCard()
    {
        for (const auto& card : Binder()) {
            const auto sets = Reply<EligibleCardSetsForCard>("Mobile_GetEligibleCardSetsForCard",
                                                             {{"cardInstanceId", card->CardInstanceId}});
            if (!sets->EligibleCardSets.empty())
                return {card, sets->EligibleCardSets.front()};
        }
        ADD_FAILURE() << "no card of the binder fits a set";
        return {};
    }

    /// Opens the card's detail and walks the choice of its first set up to the addition, which stays held.
    void ChooseFirstSet(const std::shared_ptr<PlayerCard>& card)
    {
        auto* screen = OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
        Enter(screen, EStateKey::BinderBrowse, Around(card));
        ServeAll();
        ASSERT_TRUE(screen->playerInfoScreen()->addToSetButton()->interactable());
        driver->Tap("addToSetButton");
        ASSERT_EQ(HeldCommands(), std::vector<std::string>{"Mobile_GetEligibleCardSetsForCard"});
        EXPECT_EQ(held[0].body.dump(), fmt::format(R"({{"cardInstanceId":{}}})", card->CardInstanceId));
        Serve();
        driver->Expect("\"Choose a set\"");
        driver->Wait(0.6);
        driver->Tap("option");
        driver->Wait(0.3); // an option is a button: the finger lifts before the next
        driver->Tap("confirmButton");
        driver->Expect("button1");
        driver->Wait(0.6);
        driver->Tap("button1");
        ASSERT_EQ(HeldCommands(), std::vector<std::string>{"Mobile_GetCardSetData"});
        Serve();
        ASSERT_EQ(HeldCommands(), std::vector<std::string>{"Mobile_AddItemsToCardSet"});
    }
};

TEST_F(AddToSetTest, TheCardGoesIntoTheChosenSetsFirstFreePosition)
{
    const auto [card, set] = EligibleCard();
    ASSERT_TRUE(card);
    ChooseFirstSet(card);
    const sandbox::Json& body = held[0].body;
    EXPECT_EQ(body["cardSetId"], set.CardSetId);
    EXPECT_EQ(body["autoComplete"], false);
    const sandbox::Json& items = body["itemsToAdd"][std::to_string(set.SlotId)];
    EXPECT_EQ(items["slotId"], set.SlotId);
    EXPECT_EQ(items["cardSetSlotPositions"][0]["CardInstanceId"], card->CardInstanceId);
    EXPECT_EQ(items["cardSetSlotPositions"][0]["IsSuggestion"], false);
    Serve();
    EXPECT_TRUE(Shows("Card added to the set"));
    EXPECT_TRUE(held.empty()) << "nothing more is asked";
}

TEST_F(AddToSetTest, ARefusedAdditionSaysWhyAndStaysOnTheCard)
{
    const auto [card, set] = EligibleCard();
    ASSERT_TRUE(card);
    ChooseFirstSet(card);
    // A refusal carries the set as it stands, as every set reply does.
    sandbox::Json refusal =
        server.Command(sandbox::MainPersona(), "Mobile_GetCardSetData", {{"cardSetId", set.CardSetId}});
    refusal["responseData"] = {{"uiErrorCode", 1}, {"message", "The set is locked"}};
    Answer(0, refusal);
    EXPECT_TRUE(Shows("The set is locked"));
    EXPECT_FALSE(Shows("Card added to the set"));
    driver->Tap("button1");
    driver->Wait(0.6);
    driver->Tap("addToSetButton"); // the detail still answers
    EXPECT_EQ(HeldCommands(), std::vector<std::string>{"Mobile_GetEligibleCardSetsForCard"});
}

} // namespace
} // namespace trelm
