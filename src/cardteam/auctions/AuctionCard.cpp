/*
 * Shows one auction as a card: the player, the bids, the time left and, for the player's own bids,
 * who is ahead. UpdateTuple() stores the auction and fills the card; after that a timer shared
 * through the card team shell refreshes only the time. The card listens to that timer while it is
 * enabled and has an auction with time left. A click opens the player's detail and passes along
 * the state to return to.
 */
#include "cardteam/auctions/AuctionCard.h"

#include "cardteam/detail/PlayerDetailEntry.h"

#include "cardteam/shell/CardTeamShell.h"
#include "shell/utility/Utility.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace trelm {
namespace {

AuctionCard::PersonaLookup& Personas()
{
    // One lookup for all cards, created on first use, so it can be set before any card exists.
    static AuctionCard::PersonaLookup lookup;
    return lookup;
}

bool IsOver(AuctionStatus status)
{
    return status == AuctionStatus::AUCTIONSTATUS_BUYOUT || status == AuctionStatus::AUCTIONSTATUS_EXPIRED;
}

} // namespace

void AuctionCard::SetPersonaLookup(PersonaLookup lookup)
{
    Personas() = std::move(lookup);
}

void AuctionCard::UpdateTuple(const std::shared_ptr<AuctionDetail>& auction, int index)
{
    m_index = index;
    if (!auction) {
        engine::log::Error("Auction is null");
        return;
    }
    if (!auction->Card) {
        engine::log::Error("Auction card is null");
        return;
    }
    m_auction = auction;
    const PlayerCard& card = *auction->Card;
    playerCard()->UpdateTuple(auction->Card, 0);
    SetPlayerName(card.CondensedName);

    QString position;
    QString secondName;
    card.GetPositionAndSecondNameString(position, secondName);
    const QString title = card.GetArchetypeTitleString();
    // The dash appears only with a title: "Title - Position", or the position alone.
    SetPositionLine(title.isEmpty() ? position : title + " - " + position);
    SetBidCountText(QString::number(auction->NumberOfBids));
    SetBidText(engine::FormatN0(auction->CurrentBid));
    SetBuyNowText(engine::FormatN0(auction->BuyoutPrice));
    Utility::FormatTextComponentForTimeString(auctionTimeIcon(), auctionTimeText(), auction->SecondsRemaining);
    // OnEnable() may have run before there was an auction and attached nothing, so it is tried
    // again here.
    AttachTimerUpdate();
    ShowStanding();
}

void AuctionCard::OnSelected()
{
    if (!m_auction || !m_auction->Card)
        return;
    engine::log::Info("Auction Card Clicked");
    auto entry = std::make_shared<PlayerDetailEntry>(PlayerDetailEntry{m_index, m_auction, this});
    cardteam::SwitchState(EStateKey::PlayerDetail, StateAdditionalData(GetBackState(), entry));
}

EStateKey AuctionCard::GetBackState() const
{
    if (!m_auction)
        return EStateKey::AuctionHubBrowse;
    // Only the auction lists are returned to; from anywhere else the detail goes back to the auction house.
    switch (const EStateKey current = cardteam::CurrentStateKey()) {
    case EStateKey::AuctionHubBrowse:
    case EStateKey::MyAuction:
    case EStateKey::MyBid:
    case EStateKey::SetsAuctionViewState:
        return current;
    default:
        return EStateKey::AuctionHubBrowse;
    }
}

void AuctionCard::ShowStanding()
{
    if (m_auction->auctionType != AuctionType::MyBids) {
        SetStanding(None);
        SetStandingKey({});
        return;
    }
    // The first call fetches the lookup, the second runs it. With no lookup set the persona is
    // empty, and an empty persona never counts as winning.
    const QString persona = Personas() ? Personas()() : QString();
    const bool isWinning = !persona.isEmpty() && QString::number(m_auction->BuyerId) == persona;
    const bool isOver = IsOver(m_auction->AuctionStatus);
    SetStanding(isWinning ? Winning : Losing);
    // The buyer's own card reads L_winning while the auction runs and L_won once it is bought out
    // or expired; otherwise L_losing becomes L_lost.
    SetStandingKey(isWinning ? (isOver ? "L_won" : "L_winning") : (isOver ? "L_lost" : "L_losing"));
}

void AuctionCard::OnEnable()
{
    AttachTimerUpdate();
}

void AuctionCard::OnDisable()
{
    DetachTimerUpdate();
}

void AuctionCard::AttachTimerUpdate()
{
    // The order counts: without an auction the flag is left alone, so a later call can still
    // attach. With one, exchange sets the flag and returns its old value, which stops a second
    // listener.
    if (!m_auction || std::exchange(m_isTimerAttached, true))
        return;
    if (auto* timer = cardteam::TimerUpdates())
        timer->Add(this, &AuctionCard::OnTimerUpdate);
}

void AuctionCard::DetachTimerUpdate()
{
    if (auto* timer = cardteam::TimerUpdates())
        timer->Remove(this, &AuctionCard::OnTimerUpdate);
    m_isTimerAttached = false;
}

// The tick's seconds are ignored; the time shown is read from the auction a frame later.
void AuctionCard::OnTimerUpdate(int /*seconds*/)
{
    // After the auction's own count of the same tick, whichever was told first.
    if (IsActiveInHierarchy())
        StartCoroutine(Utility::CallFunctionAfterNextFrame(Guarded([this] { UpdateAuctionTime(); })));
}

void AuctionCard::UpdateAuctionTime()
{
    // The card may have been hidden during the frame's wait, so its state is checked again.
    if (!IsActiveInHierarchy() || !m_auction) {
        SetActive(false);
        return;
    }
    if (m_auction->SecondsRemaining > 0) {
        Utility::FormatTextComponentForTimeString(auctionTimeIcon(), auctionTimeText(), m_auction->SecondsRemaining);
        return;
    }
    engine::log::Info("Auction expired, removing timer update listener.");
    // Detaching also clears the flag, so the card can attach again when it is given another
    // auction.
    DetachTimerUpdate();
    auctionTimeText()->SetText("0");
    // An ended auction of the player's own lists stays, to show how it ended.
    if (m_auction->auctionType == AuctionType::Browse)
        SetActive(false);
}

} // namespace trelm
