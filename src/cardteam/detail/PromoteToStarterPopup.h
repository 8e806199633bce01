#pragma once

#include "cardteam/card/UICard.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/gestures/DragGesture.h"
#include "ui/layout/BottomSheet.h"

#include <QVariantList>

namespace trelm {

/// The sheet that offers to make a card the starter of its position: the card beside the current starter, eight
/// receiving ratings as differences and a sentence naming both and the position.
class PromoteToStarterPopup : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, selectCard)
    SCENE_REF(trelm::UICard, currentLineupCard)
    SCENE_REF(trelm::BottomSheet, bottomSheet)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, promoteButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, closeButton)
    SCENE_OPTIONAL_REF(trelm::DragGesture, dragGesture)
    SCENE_STATE(QVariantList, compareRows, SetCompareRows)
    SCENE_STATE(QString, promoteToStarterText, SetPromoteToStarterText)

public:
    using Component::Component;

    /// Fills the sheet; the caller shows it.
    void InitCompareVsStarter(const std::shared_ptr<PlayerCard>& selectedCard,
                              const std::shared_ptr<PlayerCard>& starterCard, std::function<void()> onPromoteCallback);
    /// Slides the sheet in.
    void Show();
    Q_INVOKABLE void OnClick_Close();
    void OnClick_Promote();
    void OnDragGestureComplete(SwipeDirection direction);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PlayerCard> m_currentCard;
    std::function<void()> m_onPromoteCallback;
    /// One promotion at a time: a second tap while one is on its way would send it twice.
    bool m_isPromoting = false;
};

} // namespace trelm
