#include "RewardScreen.h"

#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardGrids.h"
#include "cardteam/packs/PackUICard.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "cardteam/shell/Refusal.h"
#include "records/cardteam/CardBodies.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <algorithm>

namespace trelm {
namespace {

const engine::Template kRewardCardTemplate(":/Trelm/CardTeam/packs/PackUICardView.qml");
/// The reward tile is drawn for this cell; the grid keeps its shape at any size.
constexpr QSizeF kRewardCellSize(300, 420);

RewardScreen*& Current()
{
    static RewardScreen* screen = nullptr;
    return screen;
}

bool HasAwards(const std::shared_ptr<OpenPackResponse>& reply)
{
    return reply && !reply->cardAwardItemList.empty();
}

std::vector<std::shared_ptr<PlayerCard>> CardsOf(const std::vector<CardAwardItemList>& awards)
{
    std::vector<std::shared_ptr<PlayerCard>> cards;
    for (const CardAwardItemList& award : awards) {
        for (const auto& card : award.cards) {
            if (card)
                cards.push_back(card);
        }
    }
    return cards;
}

bool SameCard(const std::shared_ptr<PlayerCard>& a, const std::shared_ptr<PlayerCard>& b)
{
    return a->CardId == b->CardId;
}

} // namespace

RewardScreen::RewardScreen(QQuickItem* parent) : Component(parent)
{
    // Reachable before it is first shown: a late reply may be handed over while the screen is still hidden.
    Current() = this;
}

RewardScreen::~RewardScreen()
{
    if (Current() == this)
        Current() = nullptr;
}

RewardScreen* RewardScreen::Active()
{
    return Current();
}

void RewardScreen::Awake()
{
    confirmButton()->AddClickListener(this, [this] { OnConfirmButtonPressed(); });
    nextRoundButton()->AddClickListener(this, [this] { OnClick_NextRound(); });
    if (selectionSlider())
        selectionSlider()->onDragComplete.Add(this, [this] { OnRightSwipe(); });
    if (deSelectionSlider())
        deSelectionSlider()->onDragComplete.Add(this, [this] { OnLeftSwipe(); });
}

void RewardScreen::OnDestroy()
{
    if (Current() == this)
        Current() = nullptr;
}

void RewardScreen::PopulateReward(EStateKey key, const StateAdditionalData& data, bool isEnterState)
{
    if (!isEnterState) {
        if (packRewardDisplay()->isVisible()) {
            cardteam::ToggleTopBar(false);
            ShowRewards(false);
        }
        return;
    }
    packRewardDisplay()->setVisible(false);
    packRewardFantasyDisplay()->setVisible(false);
    m_rewardCards.clear();
    m_eStateKey = key;
    // Entered with the pack, the screen keeps a reply handed over since it was last left: one that came between
    // the clip's end and this entry.
    if (const auto reply = data.As<OpenPackResponse>())
        m_openPackResponse = reply;
    else if (!data.As<PackCard>())
        m_openPackResponse.reset();

    if (!HasAwards(m_openPackResponse)) {
        engine::log::Error("No rewards found in the pack opening response.");
        packDisplay()->setVisible(true);
        if (const auto pack = data.As<PackCard>())
            packDisplayText()->SetText(pack->Description);
        if (m_isWaitingForData)
            return;
        m_isWaitingForData = true;
        m_wait = engine::After(this, 2, [this, key, isEnterState] {
            m_isWaitingForData = false;
            if (HasAwards(m_openPackResponse))
                PopulateReward(key, StateAdditionalData(EStateKey::None, m_openPackResponse), isEnterState);
        });
        return;
    }
    if (m_isWaitingForData)
        return; // shown when the wait ends

    cardteam::ToggleInput(true);
    m_roundSelectedCards.clear();
    packDisplay()->setVisible(false);
    const CardAwardItemList& first = m_openPackResponse->cardAwardItemList.front();
    if (first.draftPackInfo && !first.draftPackInfo->availableCards.empty()) {
        fantasyPackNameText()->SetText(first.title);
        SetupFantasyPackRewardScroll(first.draftPackInfo);
        return;
    }
    m_rewardCards = CardsOf(m_openPackResponse->cardAwardItemList);
    ShowRewards(true);
}

void RewardScreen::OnExit()
{
    m_openPackResponse.reset();
    m_isWaitingForData = false;
    m_isPicking = false;
    m_focusedCard.reset();
    m_wait.Stop();
}

void RewardScreen::ShowRewards(bool withAnimation)
{
    for (const auto& card : m_rewardCards)
        card->playerCardActionType = PlayerCardActionType::PlayerDetail;
    packRewardDisplay()->setVisible(true);
    // As many columns as cards, up to three, filling the grid's width: a card or two are shown large.
    const int columns = std::clamp(int(m_rewardCards.size()), 1, 3);
    cardteam::FitColumns(packRewardDisplayScroll(), kRewardCellSize, columns);
    packRewardDisplayScroll()->Clear();
    cardteam::ToggleTopBar(false);
    totalCardsRecived()->SetKey("L_cardAddedToBinder", {engine::FormatN0(qint64(m_rewardCards.size()))});
    packRewardDisplayScroll()->InitializeScroll<PackUICard>(m_rewardCards, kRewardCardTemplate,
                                                            Guarded([] { ShowBusyOverlay(false); }),
                                                            withAnimation && !m_rewardCards.empty(), withAnimation);
}

void RewardScreen::SetupFantasyPackRewardScroll(const std::shared_ptr<DraftPackInfo>& roundInfo)
{
    m_roundInfo = roundInfo;
    for (const auto& card : roundInfo->availableCards) {
        if (card)
            card->playerCardActionType = PlayerCardActionType::Selection;
    }
    packRewardFantasyDisplay()->setVisible(true);
    fantasyPackRewardScroll()->SetupItems(roundInfo->availableCards, kRewardCardTemplate,
                                          Guarded([] { ShowBusyOverlay(false); }));
    rounds()->SetProgress(roundInfo->currentRound, roundInfo->maxRounds);
    ShowPicks();
}

bool RewardScreen::OnPlayerCardSelected(const std::shared_ptr<PlayerCard>& card)
{
    if (!m_roundInfo || !card || m_isPicking)
        return false;
    const auto picked = std::ranges::find_if(
        m_roundSelectedCards, [&](const std::shared_ptr<PlayerCard>& each) { return SameCard(each, card); });
    if (picked == m_roundSelectedCards.end()) {
        if (int(m_roundSelectedCards.size()) >= m_roundInfo->numUserPicksAllowed)
            return false;
        m_roundSelectedCards.push_back(card);
    } else {
        m_roundSelectedCards.erase(picked);
    }
    ShowPicks();
    return true;
}

void RewardScreen::ShowPicks()
{
    const int allowed = m_roundInfo ? m_roundInfo->numUserPicksAllowed : 0;
    const int picks = int(m_roundSelectedCards.size());
    totalAllowedSelection()->SetProgress(picks, allowed);
    nextRoundButtonParent()->setVisible(allowed > 0 && picks >= allowed);
    const bool isLast = m_roundInfo && m_roundInfo->currentRound >= m_roundInfo->maxRounds;
    nextRoundButtonText()->SetKey(isLast ? "L_complete_CTA" : "L_next_Round_CTA");
    ShowSliders();
}

void RewardScreen::ShowSliders()
{
    const bool isPicked =
        m_focusedCard && std::ranges::any_of(m_roundSelectedCards, [this](const std::shared_ptr<PlayerCard>& each) {
            return SameCard(each, m_focusedCard);
        });
    const bool isComplete = m_roundInfo && int(m_roundSelectedCards.size()) >= m_roundInfo->numUserPicksAllowed;
    SetIsFocusedCardPicked(isPicked);
    SetArePicksComplete(isComplete);
    // A full round takes no more picks: a slider that would pick one more does nothing, so it is not offered as
    // live. Giving a pick back is always possible.
    if (selectionSlider())
        selectionSlider()->setEnabled(!isComplete);
    if (deSelectionSlider())
        deSelectionSlider()->setEnabled(true);
}

void RewardScreen::OnPlayerCardFocused(const std::shared_ptr<PlayerCard>& card, PackUICard* /*tile*/)
{
    // The slider under the carousel speaks of the card in front: a picked one is given back, another one picked.
    m_focusedCard = card;
    ShowSliders();
}

void RewardScreen::PlayArrowAnimation()
{
    SetArrowPlays(arrowPlays() + 1);
}

void RewardScreen::OnRightSwipe()
{
    engine::log::Info("Right Swipe Detected");
    SlideFocusedCard();
}

void RewardScreen::OnLeftSwipe()
{
    engine::log::Info("Left Swipe Detected");
    SlideFocusedCard();
}

void RewardScreen::SlideFocusedCard()
{
    fantasyPackRewardScroll()->OnCardSelected();
    // A slider confirms one card at a time: it is ready for the next one once it has finished with this one.
    engine::After(this, 0, [this] {
        for (CustomSlider* slider : {selectionSlider(), deSelectionSlider()}) {
            if (slider)
                slider->SetValue(slider->property("minimum").toDouble());
        }
        ShowSliders();
    });
}

void RewardScreen::OnConfirmButtonPressed()
{
    packRewardDisplayScroll()->Clear();
    cardteam::PopState();
}

void RewardScreen::OnClick_NextRound()
{
    if (!m_roundInfo || m_isPicking || int(m_roundSelectedCards.size()) < m_roundInfo->numUserPicksAllowed)
        return;
    SendRoundCompleteRPC();
}

void RewardScreen::SendRoundCompleteRPC()
{
    ShowBusyOverlay(true);
    m_isPicking = true;
    MakeDraftPackPicks_PostBody body;
    body.cardInstanceID = m_roundInfo->cardInstanceId;
    for (const auto& card : m_roundSelectedCards)
        body.pickList.push_back(card->CardId);
    cardteam::Post<DraftPackPickResponse>(
        this, NetworkConfig::NetworkAPIs::makeDraftPackPicks, body,
        [this](std::shared_ptr<DraftPackPickResponse> reply) { OnDraftPackPickResponse(reply); },
        [this](const NetworkError& error) { OnDraftPickError(error); });
}

void RewardScreen::OnDraftPackPickResponse(const std::shared_ptr<DraftPackPickResponse>& reply)
{
    m_isPicking = false;
    // Every answer ends the round's picks, a refusal too: the round it brings back is picked afresh.
    ClearPicks();
    // A refusal says why, or at least that it was one when its code alone refuses.
    if (const QString refusal = reply ? cardteam::RefusalOf(reply->responseData) : QString(); !refusal.isEmpty())
        cardteam::ShowRefusal(refusal, NetworkConfig::NetworkAPIs::makeDraftPackPicks);
    if (!reply || !reply->nextRound) {
        ShowBusyOverlay(false);
        return;
    }
    if (reply->nextRound->stateEnum != DraftPackStatus::DRAFTPACKSTATE_COMPLETED) {
        // A round that offers nothing would leave an empty carousel: the round on screen stays.
        if (reply->nextRound->availableCards.empty()) {
            ShowBusyOverlay(false);
            return;
        }
        SetupFantasyPackRewardScroll(reply->nextRound);
        return;
    }
    m_rewardCards = CardsOf(reply->cardAwardItemList);
    packRewardFantasyDisplay()->setVisible(false);
    ShowRewards(true);
    ShowBusyOverlay(false);
}

void RewardScreen::OnDraftPickError(const NetworkError& error)
{
    m_isPicking = false;
    ShowBusyOverlay(false);
    ClearPicks();
    cardteam::ShowServerError(error);
}

void RewardScreen::ClearPicks()
{
    m_roundSelectedCards.clear();
    for (const auto& item : fantasyPackRewardScroll()->Items()) {
        if (auto* tile = qobject_cast<PackUICard*>(item.data()); tile && tile->currentState())
            tile->ToggleCardSelection();
    }
    ShowPicks();
}

} // namespace trelm
