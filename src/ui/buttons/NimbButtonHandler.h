#pragma once

#include "ui/haptics/Haptic.h"
#include "ui/theme/ButtonThemeSO.h"
#include "ui/theme/GUIHandler.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace trelm {

/// The app's side of a tappable button. One app-wide lock lets one button act at a time; the tap is recorded for
/// crash reports, felt, and only then handed to the screen. It also gives the button its look in each colour mode.
/// It sits inside its button, or names it.
class NimbButtonHandler : public trelm::GUIHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, buttonTag)
    /// A `Haptic.HapticType`; `None` (3) gives no feedback.
    SCENE_VALUE(int, androidHaptic, int(Haptic::HapticType::None))
    SCENE_VALUE(int, iosHaptic, int(Haptic::HapticType::None))
    SCENE_OPTIONAL_REF(engine::Button, button)
    SCENE_OPTIONAL_REF(engine::Label, buttonText)
    SCENE_OPTIONAL_REF(engine::Label, buttonSubText)
    SCENE_OPTIONAL_REF(trelm::ButtonThemeSO, buttonThemeSO)
    /// What a tinted theme paints: an item with a `color`.
    SCENE_OPTIONAL_REF(QQuickItem, targetGraphic)
    /// What a picture-swapping theme shows.
    SCENE_OPTIONAL_REF(engine::Picture, image)
    Q_PROPERTY(bool interactable READ interactable WRITE SetButtonInteractable NOTIFY sceneStateChanged)
    /// How the button shows presses now: a highlighted button does not.
    SCENE_STATE(trelm::ButtonThemeSO::Transition, transition, SetTransition, ButtonThemeSO::ColorTint)
    SCENE_STATE(bool, isTextHighlighted, SetTextHighlightedState, false)
    SCENE_STATE(bool, isImageHighlighted, SetImageHighlightedState, false)

public:
    static constexpr double GLOBAL_INPUT_LOCK_DURATION = 0.25;

    using GUIHandler::GUIHandler;
    ~NimbButtonHandler() override;

    /// The app-level click; screens add their handlers here or to `buttonClicked`.
    engine::Event<> OnButtonClick;
    void AddClickListener(const QObject* owner, std::function<void()> action) { OnButtonClick.Add(owner, action); }
    void RemoveClickListener(const QObject* owner) { OnButtonClick.Remove(owner); }

    engine::Button* NimbButton() const { return button(); }
    bool interactable() const;
    Q_INVOKABLE void SetButtonInteractable(bool interactable);
    /// Renames the button and gives its taps that tag in the logs and in the trail of user actions.
    void SetButtonTag(const QString& tag);
    void IsTextHighlightedColor(bool highlighted);
    void IsImageHighlightedImage(bool highlighted);
    /// The ordinary feel of a tap: a click, and a tick where the phone has only the lighter presets.
    Q_INVOKABLE void SetBasicHaptic();
    /// A tap on what is no button of this handler's, as a list's row: let through the app-wide lock, the trail and
    /// the haptic under that tag, it runs `onTap` as a click's handlers run; dropped while another control holds the
    /// lock.
    void TakeTap(const QString& tag, const std::function<void()>& onTap);

    void HandleColorModeSwitch(EColorMode mode) override;
    void RefreshCurrentColorMode();
    void UpdateTextColor();

    static bool IsInputLocked();
    static NimbButtonHandler* CurrentLockHolder();
    /// Locks every button with no holder, until `ForceReleaseGlobalLock`.
    static void ForceAcquireGlobalLock(const QString& reason);
    static void ForceReleaseGlobalLock();
    static inline engine::Event<QString> OnGlobalLockAcquired;
    static inline engine::Event<> OnGlobalLockReleased;

Q_SIGNALS:
    void buttonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The wrapped button's gate: takes the app-wide lock for this button, or refuses the tap, which then reaches
    /// none of the button's listeners.
    bool OnClick();
    /// The app-level click, once the tap has been let through.
    void RaiseButtonClick();
    void RunHandlers(const std::function<void()>& handlers);
    void FindButton();
    void EnableButton();
    void PaintGraphic();
    SpriteColorModeState* Look();

    SpriteColorModeState* m_currentSpriteState = nullptr;
    engine::RoutineHandle m_reEnable;
    bool m_isInvokeScheduled = false;
    bool m_isAttached = false;
};

/// Follows the colour mode for a control that is not a button (a toggle, a tab), without the input lock.
class SelectableHandler : public trelm::GUIHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The control: an item with an `interactable` or `enabled` flag; the parent when not set.
    SCENE_OPTIONAL_REF(QQuickItem, selectable)
    SCENE_OPTIONAL_REF(QQuickItem, targetGraphic)
    SCENE_OPTIONAL_REF(engine::Picture, image)
    SCENE_LIST(engine::Label, buttonText)
    SCENE_OPTIONAL_REF(trelm::ButtonThemeSO, buttonThemeSO)
    SCENE_STATE(trelm::ButtonThemeSO::Transition, transition, SetTransition, ButtonThemeSO::ColorTint)
    SCENE_STATE(bool, isTextHighlighted, SetTextHighlightedState, false)

public:
    using GUIHandler::GUIHandler;

    void HandleColorModeSwitch(EColorMode mode) override;
    void IsTextHighlightedColor(bool highlighted);

private:
    void Refresh();

    SpriteColorModeState* m_currentSpriteState = nullptr;
};

/// Hands a tap on its area to a button elsewhere, as though that button were tapped.
class ScrollableButton : public engine::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(trelm::NimbButtonHandler* targetButton MEMBER m_targetButton)

public:
    explicit ScrollableButton(QQuickItem* parent = nullptr);

private:
    QPointer<NimbButtonHandler> m_targetButton;
};

} // namespace trelm
