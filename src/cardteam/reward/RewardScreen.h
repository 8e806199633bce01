#pragma once

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Packs.h"
#include "shell/EStateKey.h"
#include "ui/arc/ArcScroller.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/layout/CustomSlider.h"
#include "ui/layout/RadialProgressMarker.h"
#include "ui/list/DynamicScroll.h"

#include "engine/widgets/Label.h"

namespace trelm {

class PackUICard;

/// What the player has just received: the cards of an opened pack or a completed set, shown in a grid. A draft
/// pack first offers its cards round by round on a carousel, up to so many picks a round, until it is complete.
class RewardScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, packRewardDisplay)
    SCENE_REF(trelm::DynamicScroll, packRewardDisplayScroll)
    SCENE_REF(trelm::NimbButtonHandler, confirmButton)
    SCENE_REF(QQuickItem, packRewardFantasyDisplay)
    SCENE_REF(trelm::ArcScroller, fantasyPackRewardScroll)
    /// Slides to pick the card in focus; once the round's picks are made it is no longer live.
    SCENE_OPTIONAL_REF(trelm::CustomSlider, selectionSlider)
    /// Slides to give back the card in focus, shown in the other's place while that card is picked.
    SCENE_OPTIONAL_REF(trelm::CustomSlider, deSelectionSlider)
    SCENE_REF(trelm::NimbButtonHandler, nextRoundButton)
    /// Shown only while the round's picks are complete.
    SCENE_REF(QQuickItem, nextRoundButtonParent)
    SCENE_REF(trelm::RadialProgressMarker, rounds)
    SCENE_REF(trelm::RadialProgressMarker, totalAllowedSelection)
    SCENE_REF(engine::Label, nextRoundButtonText)
    SCENE_REF(engine::Label, fantasyPackNameText)
    SCENE_REF(QQuickItem, packDisplay)
    SCENE_REF(engine::Label, packDisplayText)
    SCENE_REF(engine::Label, totalCardsRecived)
    /// Whether the card in focus is one of the round's picks, and whether the round's picks are all made.
    SCENE_STATE(bool, isFocusedCardPicked, SetIsFocusedCardPicked, false)
    SCENE_STATE(bool, arePicksComplete, SetArePicksComplete, false)
    /// Counts the plays of the swipe hint arrows.
    SCENE_STATE(int, arrowPlays, SetArrowPlays, 0)

public:
    explicit RewardScreen(QQuickItem* parent = nullptr);
    ~RewardScreen() override;

    /// The one on screen, or null.
    static RewardScreen* Active();

    /// Shows the payload of the reward state: an open-pack reply, or the pack whose reply is awaited. Also called at
    /// once with a reply that comes after the clip has ended.
    void PopulateReward(EStateKey key, const StateAdditionalData& data, bool isEnterState);
    /// Forgets the reply and ends any wait.
    void OnExit();

    /// Whether the pick changed: a card not yet picked is picked while the round allows more.
    bool OnPlayerCardSelected(const std::shared_ptr<PlayerCard>& card);
    void OnPlayerCardFocused(const std::shared_ptr<PlayerCard>& card, PackUICard* tile);
    void PlayArrowAnimation();
    /// A slider let go at its end: picks or gives back the card in focus.
    void OnRightSwipe();
    void OnLeftSwipe();

    void OnConfirmButtonPressed();
    void OnClick_NextRound();

    const std::vector<std::shared_ptr<PlayerCard>>& rewardCards() const { return m_rewardCards; }
    const std::vector<std::shared_ptr<PlayerCard>>& roundSelectedCards() const { return m_roundSelectedCards; }
    const std::shared_ptr<DraftPackInfo>& roundInfo() const { return m_roundInfo; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRewards(bool withAnimation);
    void SetupFantasyPackRewardScroll(const std::shared_ptr<DraftPackInfo>& roundInfo);
    void SendRoundCompleteRPC();
    void OnDraftPackPickResponse(const std::shared_ptr<DraftPackPickResponse>& reply);
    void OnDraftPickError(const NetworkError& error);
    /// The marks on the carousel, the counter, the round button and the sliders follow the picks.
    void ShowPicks();
    void ShowSliders();
    void SlideFocusedCard();
    void ClearPicks();

    std::vector<std::shared_ptr<PlayerCard>> m_rewardCards;
    std::vector<std::shared_ptr<PlayerCard>> m_roundSelectedCards;
    std::shared_ptr<DraftPackInfo> m_roundInfo;
    std::shared_ptr<PlayerCard> m_focusedCard;
    std::shared_ptr<OpenPackResponse> m_openPackResponse;
    EStateKey m_eStateKey = EStateKey::None;
    bool m_isWaitingForData = false;
    bool m_isPicking = false;
    engine::RoutineHandle m_wait;
};

} // namespace trelm
