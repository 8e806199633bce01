/*
 * Shows what redeeming a set would use up: the cards placed in it on one tab and the other sets
 * affected on the second. Setup keeps the set's data, discards the rows of the previous one and
 * builds new rows from the set's slots, pending cards and conflicts. Tab buttons, setup and
 * leaving all go through the same tab index state, with the swipe controller kept in step when
 * there is one. Confirming hands the redemption to the active sets loader's detail screen.
 */
#include "SetsRedeemScreen.h"

#include "cardteam/sets/SetDetailLoader.h"
#include "cardteam/sets/SetProgress.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

#include <map>

namespace trelm {
namespace {

const engine::Template kItemRow(":/Trelm/CardTeam/sets/SetItemInUseView.qml");
const engine::Template kAffectedRow(":/Trelm/CardTeam/sets/SetAffectedView.qml");
constexpr int ItemsInSetTabIndex = 0;
constexpr int AffectedSetsTabIndex = 1;

} // namespace

void SetsRedeemScreen::Start()
{
    topNavigationBar()->AssignButtonAction(ItemsInSetTabIndex, this, [this] { OnClick_ItemsInSet(); });
    topNavigationBar()->AssignButtonAction(AffectedSetsTabIndex, this, [this] { OnClick_affectedItems(); });
}

void SetsRedeemScreen::SetupRedeemScreen(const std::shared_ptr<SetDetailsScreenData>& setDetail)
{
    // Setup runs on every entry, so the flag keeps the button listeners from being added again; a
    // second one would open the confirmation twice.
    if (!std::exchange(m_isBound, true)) {
        redeemBtn()->AddClickListener(this, [this] { ShowRedeemSetConfirmation(); });
        cancelReedem()->AddClickListener(this, [this] { CancelRedeem(); });
    }
    // Resumed without a set, the screen shows the one it was filled with.
    if (!setDetail || !setDetail->Set || !setDetail->SlotData || !setDetail->SlotData->cardSetData)
        return;
    m_data = setDetail;
    // Clears the rows of the earlier set first, since the loops below only append.
    Reset();
    const CardSetData& set = *setDetail->SlotData->cardSetData;
    cardName()->SetText(set.StaticData.Title);

    const Set& setCard = *setDetail->Set;
    // A set's reward is drawn either as a pack picture or as a card tile. The card branch makes
    // the picture loader forget the pack image, as this screen is reused from set to set.
    SetIsPack(setCard.Type == ECardType::CARDTYPE_CARDPACK);
    if (isPack()) {
        m_packPicture.Load(this, packCardImage(), setCard.MainImage, setCard.CardId, "Set",
                           "Failed to load card image");
    } else {
        m_packPicture.Forget(packCardImage());
        cardTemplate()->UpdateTuple(setDetail->Set, 0);
    }
    // Complete when the filled positions equal all positions: 5 of 5 gives true, 4 of 5 gives
    // false.
    SetIsComplete(CountOfNonZeroCardInstanceIds(*setDetail) == CountOfCardSetSlotPositions(*setDetail));

    topNavigationBar()->NavigateTo(ItemsInSetTabIndex);
    SetTabIndexState(ItemsInSetTabIndex);
    if (swipeTabController())
        swipeTabController()->Init();

    noAffectedSetsText()->setVisible(set.Conflicts.empty());
    for (const Conflict& conflict : set.Conflicts) {
        if (auto* row = kAffectedRow.Instantiate<SetItemInUse>(setAffectedParent())) {
            row->SetupItem(conflict.Name);
            m_setsEffected.emplace_back(row);
        }
    }

    // Indexes the static slots by id for the check below. The pointers lead into the set's own
    // data, which m_data keeps alive. For a repeated id, try_emplace keeps the first.
    std::map<int, const Slot*> staticSlots;
    for (const Slot& slot : set.StaticData.Slots)
        staticSlots.try_emplace(slot.SlotId, &slot);
    std::map<qint64, std::shared_ptr<Set>> pending;
    for (const auto& card : set.PendingCardDeck.value_or(std::vector<std::shared_ptr<Set>>())) {
        if (card)
            pending.try_emplace(card->CardInstanceId, card);
    }
    for (const auto& entry : set.Slots) {
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions) {
            // An instance id of 0 marks an empty position. A row appears only if the position's
            // slot is among the static slots and its card is among the pending ones; anything else
            // is skipped.
            const auto card = position.CardInstanceId != 0 ? pending.find(position.CardInstanceId) : pending.end();
            if (!staticSlots.contains(position.SlotId) || card == pending.end())
                continue;
            auto* row = kItemRow.Instantiate<SetItemInUse>(setItemInUseParent());
            if (!row)
                continue;
            // The row reads the marks at once, so a card placed at two positions shows each position's own.
            card->second->IsWildCard = position.IsEligibleForWildCardInOtherSets;
            card->second->UsedInAnotherSet = position.IsEligibleForOtherSets;
            row->SetupItem(*card->second);
            m_setItemInUses.emplace_back(row);
        }
    }
}

// The rows are held through QPointer, which becomes null when a row is deleted elsewhere, so no
// row is destroyed twice. Both lists end up empty.
void SetsRedeemScreen::Reset()
{
    for (auto* rows : {&m_setItemInUses, &m_setsEffected}) {
        for (const QPointer<SetItemInUse>& row : *rows) {
            if (row)
                engine::Destroy(row);
        }
        rows->clear();
    }
}

void SetsRedeemScreen::OnClick_ItemsInSet()
{
    OpenTab(ItemsInSetTabIndex);
}

void SetsRedeemScreen::OnClick_affectedItems()
{
    OpenTab(AffectedSetsTabIndex);
}

void SetsRedeemScreen::OpenTab(int index)
{
    // The swipes follow a tap on a tab as the tabs follow a swipe.
    if (swipeTabController() && swipeTabController()->onManualTabSwitch.HasHandlers())
        swipeTabController()->onManualTabSwitch.Raise(topNavigationBar()->GetTabButtonHandler(index));
    // Set for every tap, even when there is no swipe controller or nobody listens to its event.
    SetTabIndexState(index);
}

// Returns to the first tab on leaving. This matters when the screen is resumed without a set,
// because setup then returns before it selects a tab.
void SetsRedeemScreen::OnExit()
{
    topNavigationBar()->NavigateTo(ItemsInSetTabIndex);
    SetTabIndexState(ItemsInSetTabIndex);
    if (swipeTabController())
        swipeTabController()->OnExitScreen();
}

void SetsRedeemScreen::OnSwipeHandler(const SwipeGestureData& gesture)
{
    if (swipeTabController())
        swipeTabController()->OnSwipeHandler(gesture);
}

void SetsRedeemScreen::ShowRedeemSetConfirmation()
{
    // The loader is looked up when the player confirms, not captured when the popup opens, so a
    // loader destroyed in between is not touched and nothing is redeemed.
    cardteam::ShowPopup("L_ReadyToRedeemSet", "L_ReadyToRedeemSetDis", "L_ok_CTA", [] {
        if (SetsLoader* sets = SetsLoader::Active())
            sets->setDetailLoader()->RedeemSet();
    });
}

void SetsRedeemScreen::CancelRedeem()
{
    cardteam::PopState();
}

} // namespace trelm
