#pragma once

#include "ui/popup/PopUpWindowBase.h"

#include "records/cardteam/CardBodies.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

#include <functional>
#include <vector>

namespace trelm {

/// The request of the posting sheet: the body to fill, holding the card, and where the finished body goes.
struct PostAuctionPopupData : PopUpData {
    PostAuctionPopupData() : PopUpData(EPopupType::PlaceAuctionPopup) {}

    PostAuction_PostBody body;
    std::function<void(const PostAuction_PostBody&)> onAuctionPosted;
};

/// The sheet on which the player sets a new auction's duration, starting bid and, optionally, buy-now price, from
/// the static data's durations, defaults and bid steps. It sends nothing: the finished body goes to the caller.
/// The configured minimum and maximum are shown, not enforced; the gateway judges the prices.
class PostAuctionPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, durationText)
    SCENE_REF(engine::TextField, startingBidText)
    SCENE_REF(engine::TextField, buyNowText)
    SCENE_REF(engine::Label, minPriceText)
    SCENE_REF(engine::Label, maxPriceText)
    SCENE_REF(engine::Toggle, buyItNowToggle)
    SCENE_REF(engine::Button, increaseDurationButton)
    SCENE_REF(engine::Button, decreaseDurationButton)
    SCENE_REF(engine::Button, increaseStartingBidButton)
    SCENE_REF(engine::Button, decreaseStartingBidButton)
    SCENE_REF(engine::Button, increaseBuyNowButton)
    SCENE_REF(engine::Button, decreaseBuyNowButton)
    SCENE_LIST(engine::Button, closeButtons)
    SCENE_REF(engine::Button, postAuctionButton)
    /// A price field that holds no number when the player posts.
    SCENE_STATE(bool, isStartBidInvalid, SetStartBidInvalid, false)
    SCENE_STATE(bool, isBuyNowInvalid, SetBuyNowInvalid, false)

public:
    using OnPosted = std::function<void(const PostAuction_PostBody&)>;

    /// Opens the sheet over the screen for the card that the body names; the finished body goes to `onPosted`.
    static void Open(const PostAuction_PostBody& body, OnPosted onPosted);

    /// What a too large price becomes.
    static constexpr quint64 kTooLargePrice = 10'000'000;

    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    /// A fresh edit of the body, from the configured defaults.
    void Initialize(const PostAuction_PostBody& body, OnPosted onAuctionPosted);

    void IncreaseDuration();
    void DecreaseDuration();
    void IncreaseStartingBid();
    void DecreaseStartingBid();
    void IncreaseBuyNow();
    void DecreaseBuyNow();
    void PostAuction();

    /// The label of a duration by its place in the list: the labels are fixed, not made from the minutes.
    static QString GetDurationText(int index);

    const PostAuction_PostBody& Body() const { return m_body; }

private:
    enum class Parsed { Number, TooLarge, NotANumber };
    /// Reads a field; a number too large for 64 bits is logged under the name and becomes `kTooLargePrice`.
    static Parsed Parse(const engine::TextField* field, const char* name, quint64& value);

    void Bind();
    void ShowDuration();
    void ShowStartBid();
    void ShowBuyout();
    void OnStartBidEdited();
    void OnBuyNowEdited();

    PostAuction_PostBody m_body;
    OnPosted m_onAuctionPosted;
    std::vector<int> m_durations;
    int m_currentDurationIndex = 0;
};

} // namespace trelm
