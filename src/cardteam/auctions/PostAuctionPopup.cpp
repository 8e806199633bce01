/*
 * Runs the sheet on which a player prices an auction, around one body that the step buttons, the
 * typed edits and the posting share. Opening ties the handlers first, then fills the fields from
 * the configured defaults, or from the body itself when it already carries a configured duration.
 * Each step or readable edit changes the body and writes it back to its field. Posting reads the
 * fields once more, hands the finished body to the caller's callback and closes the window.
 */
#include "cardteam/auctions/PostAuctionPopup.h"

#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"
#include "shell/utility/BidSteps.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace trelm {
namespace {

// Without static info this returns one default-built configuration, so callers read a reference
// and need no null check.
const AuctionConfig& Config()
{
    static const AuctionConfig none;
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    return info ? info->auctionConfigDef : none;
}

// Stops at the largest 64-bit value, because an unsigned sum past it would wrap round to a tiny
// price. The test subtracts instead of adding, so it can't overflow itself. With a step of 50, 100
// becomes 150.
quint64 StepUp(quint64 amount)
{
    const quint64 step = Utility::GetCurrentBidIncrement(amount);
    return amount > std::numeric_limits<quint64>::max() - step ? std::numeric_limits<quint64>::max() : amount + step;
}

// Stops at 0 for the same reason: with a step of 50, 120 becomes 70, while 50 or less becomes 0.
quint64 StepDown(quint64 amount)
{
    const quint64 step = Utility::GetCurrentBidDecrement(amount);
    return amount > step ? amount - step : 0;
}

} // namespace

void PostAuctionPopup::Open(const PostAuction_PostBody& body, OnPosted onPosted)
{
    auto request = std::make_shared<PostAuctionPopupData>();
    request->body = body;
    request->onAuctionPosted = std::move(onPosted);
    cardteam::OpenPopup(request);
}

QString PostAuctionPopup::GetDurationText(int index)
{
    static const char* const labels[] = {"1 hour", "8 hours", "12 hours", "1 day"};
    return index >= 0 && index < int(std::size(labels)) ? QString(labels[index]) : QString("INVALID INDEX");
}

void PostAuctionPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    // Binding comes before the cast, so the close buttons work even when the data is of another
    // type and nothing is initialized.
    Bind();
    if (const auto request = std::dynamic_pointer_cast<PostAuctionPopupData>(popUpData))
        Initialize(request->body, request->onAuctionPosted);
}

void PostAuctionPopup::Bind()
{
    const std::pair<engine::Button*, void (PostAuctionPopup::*)()> actions[] = {
        {increaseDurationButton(), &PostAuctionPopup::IncreaseDuration},
        {decreaseDurationButton(), &PostAuctionPopup::DecreaseDuration},
        {increaseStartingBidButton(), &PostAuctionPopup::IncreaseStartingBid},
        {decreaseStartingBidButton(), &PostAuctionPopup::DecreaseStartingBid},
        {increaseBuyNowButton(), &PostAuctionPopup::IncreaseBuyNow},
        {decreaseBuyNowButton(), &PostAuctionPopup::DecreaseBuyNow},
        {postAuctionButton(), &PostAuctionPopup::PostAuction},
    };
    // Each handler is removed before it is added, so that opening the same window again doesn't
    // make one tap step twice.
    for (const auto& action : actions) {
        action.first->onClick.Remove(this);
        action.first->onClick.Add(this, action.second);
    }
    for (engine::Button* button : closeButtons()) {
        button->onClick.Remove(this);
        button->onClick.Add(this, &PostAuctionPopup::OnClick_Close);
    }
    startingBidText()->onEndEdit.Remove(this);
    startingBidText()->onEndEdit.Add(this, [this](const QString&) { OnStartBidEdited(); });
    buyNowText()->onEndEdit.Remove(this);
    buyNowText()->onEndEdit.Add(this, [this](const QString&) { OnBuyNowEdited(); });
    // As many characters as the largest price has digits, for typing; a price that the sheet sets is never cut.
    const int maxPrice = Config().MaxPrice;
    // A maximum of 50000 gives a limit of 5; a maximum of 0 or less gives 0.
    const int limit = maxPrice > 0 ? int(QString::number(maxPrice).size()) : 0;
    startingBidText()->SetCharacterLimit(limit);
    buyNowText()->SetCharacterLimit(limit);
}

void PostAuctionPopup::Initialize(const PostAuction_PostBody& body, OnPosted onAuctionPosted)
{
    const AuctionConfig& config = Config();
    m_onAuctionPosted = std::move(onAuctionPosted);
    m_body = body;
    m_durations = config.AuctionDurationList;
    // The range is only shown, as configured, after one blank.
    minPriceText()->SetText(" " + QString::number(config.MinPrice));
    maxPriceText()->SetText(" " + QString::number(config.MaxPrice));
    SetStartBidInvalid(false);
    SetBuyNowInvalid(false);
    // A body that was posted and refused comes back as the player filled it in, to be mended rather than redone.
    const auto posted = std::ranges::find(m_durations, body.AuctionMinutes);
    // A duration that is set and still configured marks a body that comes back: with durations of
    // 60 and 480 minutes, a body of 480 resumes at index 1. Any other body starts afresh below,
    // and its prices are replaced by the defaults.
    if (body.AuctionMinutes != 0 && posted != m_durations.end()) {
        m_currentDurationIndex = int(posted - m_durations.begin());
        // The toggle follows the body as received. The default price put in next only gives the
        // field something to show and to step from.
        buyItNowToggle()->SetIsOnWithoutNotify(body.Buyout.has_value());
        if (!m_body.Buyout)
            m_body.Buyout = config.StartingBuyItNow;
        ShowStartBid();
        ShowBuyout();
        ShowDuration();
        return;
    }
    m_body.AuctionMinutes = m_durations.empty() ? 0 : m_durations.front();
    m_body.StartBid = config.StartingPrice;
    m_body.Buyout = config.StartingBuyItNow;
    // The leading blank doesn't disturb a later reading, since Parse trims the text first.
    startingBidText()->SetText(" " + QString::number(m_body.StartBid));
    ShowBuyout();
    m_currentDurationIndex = 0;
    ShowDuration();
    buyItNowToggle()->SetIsOnWithoutNotify(false);
}

void PostAuctionPopup::ShowDuration()
{
    // Without durations there is nothing to post, and nothing to step through.
    const bool hasDurations = !m_durations.empty();
    durationText()->SetText(hasDurations ? GetDurationText(m_currentDurationIndex) : GetDurationText(-1));
    postAuctionButton()->SetInteractable(hasDurations);
}

// Writes the body's price over whatever was typed, so a step taken after an unreadable entry
// continues from the last good price and clears the mark.
void PostAuctionPopup::ShowStartBid()
{
    startingBidText()->SetText(QString::number(m_body.StartBid));
    SetStartBidInvalid(false);
}

void PostAuctionPopup::ShowBuyout()
{
    buyNowText()->SetText(m_body.Buyout ? QString::number(*m_body.Buyout) : QString());
    SetBuyNowInvalid(false);
}

// Stepping moves only the index; the body gets its minutes from it when the auction is posted.
// With four durations, index 3 goes on to 0. The check for an empty list also prevents a remainder
// by zero.
void PostAuctionPopup::IncreaseDuration()
{
    if (m_durations.empty())
        return;
    m_currentDurationIndex = (m_currentDurationIndex + 1) % int(m_durations.size());
    ShowDuration();
}

void PostAuctionPopup::DecreaseDuration()
{
    if (m_durations.empty())
        return;
    // Wraps the other way: from index 0 to the last one, 3 of four.
    m_currentDurationIndex = m_currentDurationIndex > 0 ? m_currentDurationIndex - 1 : int(m_durations.size()) - 1;
    ShowDuration();
}

void PostAuctionPopup::IncreaseStartingBid()
{
    m_body.StartBid = StepUp(m_body.StartBid);
    ShowStartBid();
    // A raised bid pushes the buy-now price up with it: if the bid goes from 100 to 150 while
    // buy-now is 120, both end at 150. Lowering the bid can't cross the buy-now price, so
    // DecreaseStartingBid has no such step.
    if (m_body.Buyout && *m_body.Buyout < m_body.StartBid) {
        m_body.Buyout = m_body.StartBid;
        ShowBuyout();
    }
}

void PostAuctionPopup::DecreaseStartingBid()
{
    m_body.StartBid = StepDown(m_body.StartBid);
    ShowStartBid();
}

void PostAuctionPopup::IncreaseBuyNow()
{
    if (m_body.Buyout)
        m_body.Buyout = StepUp(*m_body.Buyout);
    ShowBuyout();
}

void PostAuctionPopup::DecreaseBuyNow()
{
    if (m_body.Buyout)
        m_body.Buyout = StepDown(*m_body.Buyout);
    ShowBuyout();
    // The mirror case: a buy-now price stepped below the bid pulls the bid down to the same value.
    if (m_body.Buyout && *m_body.Buyout < m_body.StartBid) {
        m_body.StartBid = *m_body.Buyout;
        ShowStartBid();
    }
}

PostAuctionPopup::Parsed PostAuctionPopup::Parse(const engine::TextField* field, const char* name, quint64& value)
{
    const QString text = field->Text().trimmed();
    // Accepting only the digits 0 to 9 turns away signs such as "+5", which toULongLong would
    // take. On this path the value is left untouched, so the caller keeps its earlier price.
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; }))
        return Parsed::NotANumber;
    bool isNumber = false;
    const quint64 read = text.toULongLong(&isNumber);
    // With nothing but digits left, only overflow can fail here, as with twenty nines.
    if (!isNumber) {
        engine::log::Warning("{0} (Value: {1}): the number is too large for 64 bits", name, field->Text());
        value = kTooLargePrice;
        return Parsed::TooLarge;
    }
    value = read;
    return Parsed::Number;
}

// An edit that leaves no number is marked and kept as typed: the sheet never puts a price of its own in its place.
void PostAuctionPopup::OnStartBidEdited()
{
    if (Parse(startingBidText(), "StartBid", m_body.StartBid) == Parsed::NotANumber)
        return SetStartBidInvalid(true);
    ShowStartBid();
    // A typed bid also lifts a lower buy-now price, and creates one if the body has none.
    if (!m_body.Buyout || *m_body.Buyout < m_body.StartBid) {
        m_body.Buyout = m_body.StartBid;
        ShowBuyout();
    }
}

void PostAuctionPopup::OnBuyNowEdited()
{
    quint64 value = 0;
    if (Parse(buyNowText(), "Buyout", value) == Parsed::NotANumber)
        return SetBuyNowInvalid(true);
    m_body.Buyout = value;
    ShowBuyout();
}

void PostAuctionPopup::PostAuction()
{
    if (m_durations.empty() || m_currentDurationIndex >= int(m_durations.size()))
        return;
    // Works on a copy, so a refused attempt leaves the sheet's body as it was.
    PostAuction_PostBody body = m_body;
    body.AuctionMinutes = m_durations[std::size_t(m_currentDurationIndex)];
    const bool isBuyNowOn = buyItNowToggle()->IsOn();
    quint64 buyout = 0;
    // The fields are read again because after an unreadable edit the body still holds the previous
    // price, which must not be posted in its place.
    const Parsed startBid = Parse(startingBidText(), "StartBid", body.StartBid);
    // With the toggle off, the buy-now text is not read and can't hold up the posting.
    const Parsed buyNow = isBuyNowOn ? Parse(buyNowText(), "Buyout", buyout) : Parsed::Number;
    // Both marks are set before the return below, so two bad fields show at once.
    SetStartBidInvalid(startBid == Parsed::NotANumber);
    SetBuyNowInvalid(buyNow == Parsed::NotANumber);
    // A price the player left empty or unreadable is asked for again, never made up.
    if (startBid == Parsed::NotANumber || buyNow == Parsed::NotANumber)
        return;
    body.Buyout = isBuyNowOn ? std::optional<quint64>(buyout) : std::nullopt;
    // Stored before the fields are rewritten, since ShowStartBid and ShowBuyout read their prices
    // from here.
    m_body = body;
    if (startBid == Parsed::TooLarge)
        ShowStartBid();
    if (buyNow == Parsed::TooLarge)
        ShowBuyout();
    if (m_onAuctionPosted)
        m_onAuctionPosted(m_body);
    OnClick_Close();
}

} // namespace trelm
