/*
 * Guards buttons against double and simultaneous taps, and paints them in their theme's look. A
 * click reaches the gate set in Start, which asks OnClick; that takes the lock shared by all
 * handlers and starts a rest, after which EnableButton frees both. If OnClick agrees, RunHandlers
 * runs the click, and RaiseButtonClick tells this handler's listeners. Painting goes through
 * PaintGraphic for the image and UpdateTextColor for the labels, from the look of the current
 * colour mode and the two highlight flags. SelectableHandler does the painting part for other
 * items, without the lock.
 */
#include "NimbButtonHandler.h"

#include "ui/shell/Shell.h"

#include "engine/core/Log.h"

#include <exception>

namespace trelm {

namespace {

// The flag and the holder are separate because a forced lock has no holder: locked with a null
// holder means that no button may click.
struct Lock {
    bool isLocked = false;
    QPointer<NimbButtonHandler> holder;
};

Lock g_lock;

void Release()
{
    g_lock = {};
}

// Goes through the property system, so any kind of item with a color property can serve as the
// graphic.
void Paint(QQuickItem* graphic, const QColor& color)
{
    if (graphic)
        graphic->setProperty("color", color);
}

/// A label in the look's colour, and font when the look changes fonts, for the control's state.
void Style(engine::Label* label, const SpriteColorModeState& look, bool isHighlighted, bool isInteractable)
{
    if (!label)
        return;
    // Highlight outranks the interactable state: a highlighted label keeps its highlighted colour
    // even while the control is disabled.
    label->setColor(isHighlighted    ? look.highlightedTextColor
                    : isInteractable ? look.normalTextColor
                                     : look.disabledTextColor);
    if (look.updateFontAssets)
        label->setFont(isHighlighted    ? look.highlightedFontAsset
                       : isInteractable ? look.normalFontAsset
                                        : look.disabledFontAsset);
}

} // namespace

NimbButtonHandler::~NimbButtonHandler()
{
    // A destroyed holder would merely turn null in the QPointer and leave isLocked set, which
    // reads as a forced lock.
    if (g_lock.holder == this)
        Release(); // a holder that goes leaves no lock behind it
}

bool NimbButtonHandler::IsInputLocked()
{
    return g_lock.isLocked;
}

NimbButtonHandler* NimbButtonHandler::CurrentLockHolder()
{
    return g_lock.holder;
}

void NimbButtonHandler::ForceAcquireGlobalLock(const QString& reason)
{
    g_lock.isLocked = true;
    // Taking the holder away from a button that is still resting keeps its EnableButton from
    // ending the forced lock when the rest is over.
    g_lock.holder = nullptr;
    OnGlobalLockAcquired.Raise(reason);
}

void NimbButtonHandler::ForceReleaseGlobalLock()
{
    if (!g_lock.isLocked)
        return;
    // Freed before the event is raised, so that listeners already find input open. This also ends
    // a lock that a tap took, while the button's own rest runs on.
    Release();
    OnGlobalLockReleased.Raise();
}

void NimbButtonHandler::Awake()
{
    FindButton();
}

void NimbButtonHandler::FindButton()
{
    if (!button())
        set_button(qobject_cast<engine::Button*>(parentItem()));
    // Awake, OnEnable and colour mode switches all come through here, so the flag keeps the
    // signals from being connected twice.
    if (button() && !m_isAttached) {
        m_isAttached = true;
        connect(button(), &engine::Button::pressedChanged, this, &NimbButtonHandler::PaintGraphic);
        connect(button(), &engine::Button::interactableChanged, this, [this] {
            Q_EMIT sceneStateChanged();
            UpdateTextColor();
            PaintGraphic();
        });
    }
}

void NimbButtonHandler::OnEnable()
{
    FindButton();
    if (buttonThemeSO() && buttonThemeSO()->UpdateTextColor() && !buttonText() && button())
        set_buttonText(button()->findChild<engine::Label*>());
    // A tag already set is kept; otherwise the button's object name is used, and this handler's
    // own name when that is empty.
    if (m_buttonTag.isEmpty())
        m_buttonTag = button() && !button()->objectName().isEmpty() ? button()->objectName() : objectName();
    GUIHandler::OnEnable();
}

void NimbButtonHandler::Start()
{
    UpdateTextColor();
    if (button()) {
        // Screens may listen to the button itself: the lock stands before them as well, and their failures are
        // caught as those of the click's own handlers are.
        button()->SetClickGate([this](const std::function<void()>& click) {
            if (OnClick())
                RunHandlers(click);
        });
        button()->onClick.Add(this, &NimbButtonHandler::RaiseButtonClick);
    }
}

void NimbButtonHandler::OnDisable()
{
    GUIHandler::OnDisable();
    // Ends the rest at once instead of waiting for the timer, so that the button takes taps again
    // as soon as it is enabled.
    if (m_isInvokeScheduled) {
        m_reEnable.Stop();
        EnableButton();
    }
    if (g_lock.holder == this)
        Release();
}

void NimbButtonHandler::OnDestroy()
{
    if (button()) {
        button()->SetClickGate({});
        button()->onClick.Remove(this, &NimbButtonHandler::RaiseButtonClick);
    }
}

// Without a button this is false, so labels and graphic then take their disabled look unless
// highlighted.
bool NimbButtonHandler::interactable() const
{
    return button() && button()->IsInteractable();
}

void NimbButtonHandler::SetButtonInteractable(bool interactable)
{
    if (button())
        button()->SetInteractable(interactable);
    UpdateTextColor();
}

void NimbButtonHandler::SetButtonTag(const QString& tag)
{
    // The button's name is what a re-enabled handler would take its tag from.
    if (button())
        button()->setObjectName(tag);
    else
        setObjectName(tag);
    m_buttonTag = tag;
}

// Returns whether the tap may go on to its handlers. If A is tapped and then B within the lock's
// duration, B is refused because A holds the lock, and a second tap on A is refused because A is
// resting. Once the duration is over, both are free again. A failure in the logging, key or haptic
// steps is logged and doesn't cost the user the tap.
bool NimbButtonHandler::OnClick()
{
    if (m_isInvokeScheduled)
        return false; // the button is resting after its last tap
    if (g_lock.isLocked && g_lock.holder != this) {
        engine::log::Info("NimbButtonHandler OnClick BLOCKED (multi-touch): " + m_buttonTag);
        return false;
    }
    try {
        g_lock.isLocked = true;
        g_lock.holder = this;
        engine::log::Info("NimbButtonHandler OnClick: " + m_buttonTag);
        m_isInvokeScheduled = true;
        m_reEnable = engine::After(this, GLOBAL_INPUT_LOCK_DURATION, [this] { EnableButton(); });
        if (IShell* shell = RegisteredShell())
            shell->AddKey(m_buttonTag);
        // The Android type decides for both platforms: None there means no haptic at all, whatever
        // the iOS type says.
        if (m_androidHaptic != int(Haptic::HapticType::None))
            Haptic::HapticFeedback(Haptic::HapticType(m_androidHaptic), Haptic::HapticType(m_iosHaptic));
    } catch (const std::exception& failure) {
        engine::log::Warning(QString("Error in NimbButtonHandler OnClick: ") + failure.what());
    }
    return true;
}

void NimbButtonHandler::SetBasicHaptic()
{
    m_androidHaptic = int(Haptic::HapticType::Click);
    m_iosHaptic = int(Haptic::HapticType::Tick);
}

// Sends a tap that didn't come from the button through the same lock and rest. It runs onTap
// alone, without raising OnButtonClick, and the given tag stays set afterwards.
void NimbButtonHandler::TakeTap(const QString& tag, const std::function<void()>& onTap)
{
    m_buttonTag = tag;
    if (OnClick())
        RunHandlers(onTap);
}

void NimbButtonHandler::RaiseButtonClick()
{
    OnButtonClick.Raise();
    Q_EMIT buttonClicked();
}

void NimbButtonHandler::RunHandlers(const std::function<void()>& handlers)
{
    // A failing handler is logged and goes no further: the lock's release is already on its way.
    try {
        handlers();
    } catch (const std::exception& failure) {
        engine::log::Warning(QString("Error in NimbButtonHandler OnClick: ") + failure.what());
    }
}

void NimbButtonHandler::EnableButton()
{
    m_isInvokeScheduled = false;
    // By now the lock may have been forced or belong to another button; then it isn't this one's
    // to free.
    if (g_lock.holder == this)
        Release();
}

// Fetched on first need and then kept, so a change of mode has to replace it, as
// HandleColorModeSwitch does. Null without a theme to fetch it from, so callers check.
SpriteColorModeState* NimbButtonHandler::Look()
{
    if (!m_currentSpriteState && buttonThemeSO())
        m_currentSpriteState = buttonThemeSO()->GetSpriteColorModeState(ColorModeSwitcher::GetCurrentColorMode());
    return m_currentSpriteState;
}

void NimbButtonHandler::HandleColorModeSwitch(EColorMode mode)
{
    FindButton();
    if (!buttonThemeSO()) {
        SetTransition(ButtonThemeSO::ColorTint);
        return;
    }
    m_currentSpriteState = buttonThemeSO()->GetSpriteColorModeState(mode);
    if (m_isImageHighlighted) {
        // A highlighted button keeps its highlight, in the new mode's colours.
        PaintGraphic();
        UpdateTextColor();
        return;
    }
    SetTransition(buttonThemeSO()->GetTransition());
    RefreshCurrentColorMode();
}

void NimbButtonHandler::RefreshCurrentColorMode()
{
    if (!buttonThemeSO() || !Look())
        return;
    // Either highlight blocks the repaint. When a tab clears its text and then its image, the
    // first call stops here and the second restores the normal look.
    if (m_isTextHighlighted || m_isImageHighlighted)
        return; // the highlighted look stays
    PaintGraphic();
    UpdateTextColor();
}

void NimbButtonHandler::PaintGraphic()
{
    SpriteColorModeState* look = buttonThemeSO() ? Look() : nullptr;
    if (!look)
        return;
    const bool isDisabled = !interactable();
    const bool isPressed = button() && button()->IsPressed() && m_transition != ButtonThemeSO::None;
    if (m_isImageHighlighted) {
        // Asks the theme and not m_transition, which is None for as long as the image is
        // highlighted.
        if (buttonThemeSO()->GetTransition() == ButtonThemeSO::SpriteSwap) {
            if (image()) {
                image()->SetSource(look->highlightedModeSprite);
                image()->SetTint(Qt::transparent);
            }
        } else {
            Paint(targetGraphic(), look->highlightedColorOverride);
        }
        return;
    }
    if (m_transition == ButtonThemeSO::SpriteSwap) {
        if (image()) {
            // A look without its own pressed or disabled sprite falls back to the normal one.
            // Disabled outranks pressed.
            const QString& pressed = look->pressedSprite.isEmpty() ? look->sprite : look->pressedSprite;
            const QString& disabled = look->disabledSprite.isEmpty() ? look->sprite : look->disabledSprite;
            image()->SetSource(isDisabled ? disabled : isPressed ? pressed : look->sprite);
            image()->SetTint(Qt::transparent);
        }
        return;
    }
    if (m_transition == ButtonThemeSO::ColorTint) {
        const ColorBlock& block = look->colorBlock;
        Paint(targetGraphic(), isDisabled ? block.disabledColor : isPressed ? block.pressedColor : look->normalColor);
        return;
    }
    Paint(targetGraphic(), look->normalColor);
}

void NimbButtonHandler::UpdateTextColor()
{
    // The sub text depends on the main label: without that one, neither is coloured.
    if (!buttonThemeSO() || !buttonThemeSO()->UpdateTextColor() || !buttonText())
        return;
    SpriteColorModeState* look = Look();
    if (!look)
        return;
    for (engine::Label* label : {buttonText(), buttonSubText()})
        Style(label, *look, m_isTextHighlighted, interactable());
}

void NimbButtonHandler::IsTextHighlightedColor(bool highlighted)
{
    SetTextHighlightedState(highlighted);
    UpdateTextColor();
    if (!highlighted)
        RefreshCurrentColorMode();
}

void NimbButtonHandler::IsImageHighlightedImage(bool highlighted)
{
    SpriteColorModeState* look = Look();
    if (!look)
        return;
    // A sprite-swapping theme without a highlighted sprite has nothing to show, so the flag stays
    // as it was.
    if (buttonThemeSO()->GetTransition() == ButtonThemeSO::SpriteSwap && look->highlightedModeSprite.isEmpty())
        return;
    SetImageHighlightedState(highlighted);
    if (!highlighted) {
        SetTransition(buttonThemeSO()->GetTransition());
        RefreshCurrentColorMode();
        return;
    }
    // With no transition, pressing doesn't alter the graphic; turning the highlight off brings the
    // theme's own transition back.
    SetTransition(ButtonThemeSO::None);
    PaintGraphic();
}

void SelectableHandler::HandleColorModeSwitch(EColorMode mode)
{
    if (!selectable())
        set_selectable(parentItem());
    if (!buttonThemeSO()) {
        SetTransition(ButtonThemeSO::ColorTint);
        return;
    }
    SetTransition(buttonThemeSO()->GetTransition());
    m_currentSpriteState = buttonThemeSO()->GetSpriteColorModeState(mode);
    Refresh();
}

void SelectableHandler::IsTextHighlightedColor(bool highlighted)
{
    SetTextHighlightedState(highlighted);
    Refresh();
}

// Unlike Look, this doesn't fetch a missing look: before the first colour mode switch it does
// nothing, and a text highlight set by then shows at the next refresh.
void SelectableHandler::Refresh()
{
    SpriteColorModeState* look = m_currentSpriteState;
    if (!buttonThemeSO() || !look)
        return;
    if (buttonThemeSO()->GetTransition() == ButtonThemeSO::SpriteSwap) {
        // A missing image ends the whole refresh, so the labels aren't recoloured either.
        if (!image()) {
            engine::log::Warning(
                "SelectableHandler: No Image component found on the Selectable for SpriteSwap transition.");
            return;
        }
        image()->SetSource(look->sprite);
        Paint(targetGraphic(), Qt::white);
    } else if (buttonThemeSO()->GetTransition() == ButtonThemeSO::ColorTint) {
        Paint(targetGraphic(), look->colorBlock.highlightedColor);
    }
    if (!buttonThemeSO()->UpdateTextColor())
        return;
    const bool isInteractable = selectable() && selectable()->isEnabled();
    for (engine::Label* label : buttonText())
        Style(label, *look, m_isTextHighlighted, isInteractable);
}

ScrollableButton::ScrollableButton(QQuickItem* parent) : engine::Button(parent)
{
    // Passes its click on to the target handler's button; without a target, or a button on it, the
    // tap has no effect here.
    onClick.Add(this, [this] {
        if (m_targetButton && m_targetButton->NimbButton())
            m_targetButton->NimbButton()->Click();
    });
}

} // namespace trelm
