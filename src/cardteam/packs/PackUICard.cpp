/*
 * Runs one tile of the reward screen from fill through reveal, pick and flip. A card on offer
 * starts face down; its first focus turns input off and posts a request, whose answer starts the
 * reveal, and input returns when that has played out. Each path that ends a reveal early must turn
 * input back on as well. The fill counter keeps answers meant for an earlier card from touching
 * the present one.
 */
#include "PackUICard.h"

#include "cardteam/reward/RewardScreen.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/Binder.h"
#include "records/cardteam/CardBodies.h"
#include "shell/utility/AnimationTime.h"

#include "engine/core/Log.h"

namespace trelm {

RewardScreen* PackUICard::Screen() const
{
    // The screen above this tile comes first, then the active one. The result can be null, so
    // callers check it.
    RewardScreen* screen = cardteam::FindAncestor<RewardScreen>(this);
    if (!screen)
        screen = RewardScreen::Active();
    if (!screen)
        engine::log::Warning("SetsRewardScreen is not initialized.");
    return screen;
}

void PackUICard::UpdateTuple(const std::shared_ptr<PlayerCard>& cardData, int /*tupleIndex*/)
{
    if (!cardData) {
        engine::log::Error("PackUICard: cardData is null in UpdateTuple");
        return;
    }
    // A reused tile starts over: no flip, reveal, pick or picture of the card it showed before.
    AbandonReveal();
    m_flipSequence.Kill();
    // Cleared by hand, as otherwise only the flip's completion does so, and a killed flip may not
    // get there; a flag left set would block later flips.
    m_isFlipping = false;
    StopAllCoroutines();
    SetFlipAngle(0);
    SetIsShowingBack(false);
    SetIsRevealing(false);
    SetRevealed(false);
    ++m_fill;
    m_playerCard = cardData;
    // Both are forgotten because this fill loads at most one of them: the pack picture for a
    // nested pack, or the back for a card that names one.
    m_backPicture.Forget(cardBackImage());
    m_packPicture.Forget(packCardImage());
    backTitleText()->SetText(cardData->CondensedName.isEmpty() ? cardData->Description : cardData->CondensedName);
    backDetailText()->SetText(cardData->AcquisitionDescription);

    const bool nested = cardData->Type == ECardType::CARDTYPE_CARDPACK;
    SetIsNestedPack(nested);
    cardButton()->SetButtonInteractable(!nested);
    if (nested) {
        packCardNameText()->SetText(cardData->Description);
        m_packPicture.Load(this, packCardImage(), cardData->MainImage, cardData->CardId, "cardData",
                           "Failed to load pack card image");
    } else {
        card()->UpdateTuple(cardData, 0);
        const QString back = cardData->GetUIDataString(UIAttribute::UIATTRIBUTE_BACK_BACKGROUND_IMAGE);
        if (!back.isEmpty())
            m_backPicture.Load(this, cardBackImage(), back, cardData->CardId, "playerCard",
                               "Failed to load card frame image");
    }

    SetupAdditionalInfo();
    // Only a card on offer starts face down. The others count as revealed, so focusing them sends
    // no request and leaves input on.
    SetIsCardRevealed(cardData->playerCardActionType != PlayerCardActionType::Selection);
    SetCurrentState(false);
}

void PackUICard::OnDestroy()
{
    AbandonReveal();
}

// Two flags cover the reveal: m_isRequesting until the answer comes, isRevealing until the
// animation ends. Either one means input is off; with neither set, input is left alone, so calling
// this on an idle tile is harmless.
void PackUICard::AbandonReveal()
{
    // The reveal held every tap back until it ended; one cut short must give them back itself, as its answer and
    // its end will reach nobody.
    if (std::exchange(m_isRequesting, false) || isRevealing())
        cardteam::ToggleInput(true);
    SetIsRevealing(false);
}

void PackUICard::SetupAdditionalInfo()
{
    // A card on offer is picked by a tap; a card won opens its detail, as any card tile does.
    if (!std::exchange(m_isBound, true))
        cardButton()->AddClickListener(this, [this] {
            if (!m_playerCard)
                return;
            // The card is read at tap time, so the single listener serves every later fill. A
            // nested pack is kept out of the detail branch because its fill never updates the card
            // face.
            if (m_playerCard->playerCardActionType == PlayerCardActionType::Selection)
                OnSelected();
            else if (m_playerCard->playerCardActionType == PlayerCardActionType::PlayerDetail && !isNestedPack())
                card()->OnSelected();
        });
}

void PackUICard::OnFocus()
{
    if (!m_playerCard)
        return;
    // A second focus while the request is pending sends no other, and a revealed card needs none.
    if (!isCardRevealed() && !m_isRequesting) {
        SetIsRevealing(true);
        SetRevealed(false);
        if (RewardScreen* screen = Screen())
            screen->PlayArrowAnimation();
        cardteam::ToggleInput(false);
        m_isRequesting = true;
        // The reveal waits on the gateway, whose answer it does not read.
        GetEligiblePlayerPage_PostBody body;
        body.count = 1;
        body.omitInstanceId = m_playerCard->CardInstanceId;
        // The fill number is copied now and compared when the answer comes. If the tile was
        // refilled meanwhile, AbandonReveal has already given input back, and a newer reveal may
        // be holding it, so the old answer must change nothing.
        const quint64 fill = m_fill;
        cardteam::Post<EligiblePlayerPage>(
            this, NetworkConfig::NetworkAPIs::getEligiblePlayerPage, body,
            [this, fill](const std::shared_ptr<EligiblePlayerPage>&) {
                if (fill == m_fill)
                    OnCardAdditionalDataFetch();
            },
            [this, fill](const NetworkError& error) {
                if (fill != m_fill)
                    return;
                // The card stays face down, and may be focused again; input must not stay off.
                m_isRequesting = false;
                SetIsRevealing(false);
                cardteam::ToggleInput(true);
                cardteam::ShowServerError(error);
            });
    }
    engine::log::Info("UICard focused {0} || {1}", m_playerCard->CondensedName, objectName());
    // Reported on each focus, also when the card is already revealed or still waiting.
    if (RewardScreen* screen = Screen())
        screen->OnPlayerCardFocused(m_playerCard, this);
}

void PackUICard::OnCardAdditionalDataFetch()
{
    // From here isRevealing alone marks input as off, until the routine below ends.
    m_isRequesting = false;
    SetIsCardRevealed(true);
    StartCoroutine(DelayedRaycasterToggle());
}

engine::Routine PackUICard::DelayedRaycasterToggle()
{
    // `revealed` turns true only after the frame in which isCardRevealed was set. The short pause
    // then lets the animation get under way before its remaining time is asked for, and input
    // returns after that time.
    co_await engine::EndOfFrame();
    SetRevealed(isCardRevealed());
    co_await engine::Seconds(0.1);
    co_await engine::Seconds(Utility::GetRemainingAnimationTime(revealAnimator(), 0));
    SetIsRevealing(false);
    cardteam::ToggleInput(true);
}

void PackUICard::OnUnFocus()
{
    if (m_playerCard)
        engine::log::Info("UICard unfocused {0} || {1}", m_playerCard->CondensedName, objectName());
}

void PackUICard::OnSelected()
{
    // Only a card on offer is picked: a card or pack won, tapped where its own button takes no tap, is none.
    if (!m_playerCard || m_playerCard->playerCardActionType != PlayerCardActionType::Selection || !isCardRevealed())
        return;
    // The screen decides first, and the mark turns only if it agrees. The same path serves a
    // second tap, which takes the mark off again.
    RewardScreen* screen = Screen();
    if (screen && screen->OnPlayerCardSelected(m_playerCard))
        ToggleCardSelection();
}

void PackUICard::ToggleCardSelection()
{
    SetCurrentState(!currentState());
}

// Turns the card in two halves of 0.15 seconds: from 0 to 90 degrees, where it is edge-on and the
// side can be swapped unseen, then back to 0. A tap during a flip is ignored, as it is for a
// nested pack or a card still face down.
void PackUICard::OnClick_Flip()
{
    if (m_isFlipping || isNestedPack() || !isCardRevealed())
        return;
    // Fixed before the turn starts, so the swap halfway goes to the side chosen at the tap.
    const bool toBack = !isShowingBack();
    m_flipSequence.Kill();
    m_isFlipping = true;
    const auto turn = [this](double from, double to, QEasingCurve::Type ease) {
        return engine::Tween::Value(this, from, to, 0.15, [this](double angle) { SetFlipAngle(angle); }).SetEase(ease);
    };
    m_flipSequence = engine::Tween::Sequence(this)
                         .Append(turn(0, 90, QEasingCurve::InQuad))
                         .AppendCallback([this, toBack] { SetIsShowingBack(toBack); })
                         .Append(turn(90, 0, QEasingCurve::OutQuad))
                         .OnComplete([this] {
                             m_isFlipping = false;
                             m_flipSequence = {};
                         });
}

} // namespace trelm
