/*
 * Compares a chosen card with the current starter and, on request, asks the server to put the
 * chosen one in the starter's place. InitCompareVsStarter has to run before Show, since it stores
 * the card and callback that the promote click later uses and fills both card views, the rating
 * rows and the prompt. The click posts the card's own position; an accepted reply closes the
 * sheet, requests the depth chart again, shows a toast and runs the callback. A refusal or network
 * error closes the sheet too, but never reaches the callback.
 */
#include "cardteam/detail/PromoteToStarterPopup.h"
#include "cardteam/shell/Refusal.h"

#include "cardteam/detail/DetailRows.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/StaticInfo.h"

#include "shell/utility/Utility.h"

namespace trelm {
namespace {

using A = PlayerAttribute;

// The receiving ratings, the same for every position.
constexpr A kCompared[] = {A::ATTRIBUTE_SPEED,          A::ATTRIBUTE_JUMPING,          A::ATTRIBUTE_CATCHING,
                           A::ATTRIBUTE_CATCHINTRAFFIC, A::ATTRIBUTE_SPECTACULARCATCH, A::ATTRIBUTE_SHORTROUTERUN,
                           A::ATTRIBUTE_MEDIUMROUTERUN, A::ATTRIBUTE_DEEPROUTERUN};

} // namespace

// Handlers are registered with this object as their owner, which is the key OnDisable uses to
// remove them, so the two methods must cover the same controls.
void PromoteToStarterPopup::OnEnable()
{
    if (closeButton())
        closeButton()->AddClickListener(this, [this] { OnClick_Close(); });
    if (promoteButton())
        promoteButton()->AddClickListener(this, [this] { OnClick_Promote(); });
    if (dragGesture())
        dragGesture()->OnDragGestureComplete.Add(
            this, [this](SwipeDirection direction) { OnDragGestureComplete(direction); });
}

void PromoteToStarterPopup::OnDisable()
{
    if (closeButton())
        closeButton()->RemoveClickListener(this);
    if (promoteButton())
        promoteButton()->RemoveClickListener(this);
    if (dragGesture())
        dragGesture()->OnDragGestureComplete.Remove(this);
}

// With either card missing it returns before touching any member, so the card, callback and rows
// of an earlier call stay in place. Otherwise each call replaces all of them.
void PromoteToStarterPopup::InitCompareVsStarter(const std::shared_ptr<PlayerCard>& selectedCard,
                                                 const std::shared_ptr<PlayerCard>& starterCard,
                                                 std::function<void()> onPromoteCallback)
{
    if (!selectedCard || !starterCard) {
        engine::log::Error("Player card or starter card is not set properly.");
        return;
    }
    m_currentCard = selectedCard;
    m_onPromoteCallback = std::move(onPromoteCallback);
    selectCard()->UpdateTuple(selectedCard, 0);
    currentLineupCard()->UpdateTuple(starterCard, 0);

    // The static info may be null here, which is why the position lookup below tests it first.
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    QVariantList rows;
    for (const A attribute : kCompared)
        rows.append(DetailRows::Difference(GetAttributeShortName(info, attribute),
                                           AttributeValueOf(*selectedCard, attribute),
                                           AttributeValueOf(*starterCard, attribute)));
    SetCompareRows(rows);

    // The name stays null when the static info, the card's data or the map entry is missing, and
    // the prompt then gets an empty position.
    const QString* position = info && selectedCard->CardData.Value
                                  ? info->PositionNameMap.Find(selectedCard->CardData.Value->Position)
                                  : nullptr;
    SetPromoteToStarterText(Utility::GetLocalizedText("L_Promote_to_starter_Text", selectedCard->CondensedName,
                                                      position ? *position : QString(), starterCard->CondensedName));
}

void PromoteToStarterPopup::Show()
{
    SetActive(true);
    bottomSheet()->SetActive(true);
}

// Switches off only the bottom sheet, not the popup component itself; Show activates both again.
void PromoteToStarterPopup::OnClick_Close()
{
    bottomSheet()->Off();
}

void PromoteToStarterPopup::OnDragGestureComplete(SwipeDirection direction)
{
    // Swipes in other directions are ignored.
    if (direction == SwipeDirection::Down)
        OnClick_Close();
}

void PromoteToStarterPopup::OnClick_Promote()
{
    // The order of the tests matters: the exchange runs last, so a click without card data leaves
    // the flag unset. The first valid click gets false and goes on; a second one before the reply
    // gets true and returns, so one promotion is posted at a time.
    if (!m_currentCard || !m_currentCard->CardData.Value || std::exchange(m_isPromoting, true))
        return;
    SetPlayerToDepthChart_PostBody body;
    body.playerInstanceId = m_currentCard->CardInstanceId;
    body.depth = 0;
    body.position = m_currentCard->CardData.Value->Position;
    body.isPreview = false;
    body.assignmentType = 0;
    ShowBusyOverlay(true);
    CardTeamGateway<SetPlayerToDepthChart>::Post(
        NetworkConfig::NetworkAPIs::setPlayerToDepthChart, body,
        Guarded([this](std::shared_ptr<SetPlayerToDepthChart> reply) {
            // Cleared before the refusal test, so that a refused promotion can be tried again.
            m_isPromoting = false;
            ShowBusyOverlay(false);
            OnClick_Close();
            // An answer without its record is no promotion.
            const QString refusal = cardteam::RefusalOf(reply);
            if (!refusal.isEmpty()) {
                engine::log::Error("Error Promoting to Starter: " + refusal);
                return cardteam::ShowRefusal(refusal, NetworkConfig::NetworkAPIs::setPlayerToDepthChart);
            }
            engine::log::Info("Promotion to Starter Success");
            // The app's own depth chart: the reply installs itself.
            CardTeamGateway<DepthChart>::Post(
                NetworkConfig::NetworkAPIs::getDepthChart, {}, [](const std::shared_ptr<DepthChart>&) {},
                [](const NetworkError&) {});
            cardteam::ShowToast("L_PromotedToStarter");
            // Runs without waiting for the depth chart requested above, so the callback can't rely
            // on the new chart having arrived.
            if (m_onPromoteCallback)
                m_onPromoteCallback();
        }),
        Guarded([this](const NetworkError& error) {
            m_isPromoting = false;
            OnClick_Close();
            cardteam::ShowServerError(error);
            // The error message is optional; an absent one is logged as an empty string.
            engine::log::Error("Error Promoting to Starter: {0}", error.ErrorMessage.value_or(QString()));
            ShowBusyOverlay(false);
        }));
}

} // namespace trelm
