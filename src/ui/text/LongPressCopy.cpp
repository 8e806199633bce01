/*
 * Times a press on a label and copies its text once the threshold is reached. The pointer
 * handlers, attached while the component is enabled, start and cancel the press, and Update adds
 * up frame time and triggers the copy. Both sides share the three fields that Reset clears.
 */
#include "LongPressCopy.h"

#include "ui/gestures/PointerHit.h"
#include "ui/toast/ToastManager.h"

#include "engine/app/Device.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"

namespace trelm {

void LongPressCopy::OnEnable()
{
    // A label that was set explicitly wins over the parent.
    if (!textLabel())
        set_textLabel(qobject_cast<engine::Label*>(parentItem()));
    engine::input::onPointerDown.Add(this, [this](QPointF at) {
        if (!PointerHits(textLabel(), at))
            return;
        Reset();
        m_isPressed = true;
    });
    engine::input::onPointerMove.Add(this, [this](QPointF at) {
        // Sliding back onto the text doesn't resume the press; that takes a new pointer down.
        if (m_isPressed && !PointerHits(textLabel(), at))
            Reset(); // the finger left the text
    });
    engine::input::onPointerUp.Add(this, [this](QPointF) { Reset(); });
}

void LongPressCopy::OnDisable()
{
    engine::input::onPointerDown.Remove(this);
    engine::input::onPointerMove.Remove(this);
    engine::input::onPointerUp.Remove(this);
    Reset();
}

void LongPressCopy::Reset()
{
    m_isPressed = false;
    m_pressTime = 0;
    m_hasTriggeredLongPress = false;
}

void LongPressCopy::Update()
{
    if (!m_isPressed)
        return;
    if (!m_hasTriggeredLongPress)
        engine::frames::Request(); // the press is timed by the frames
    m_pressTime += engine::clock::DeltaTime();
    if (m_hasTriggeredLongPress || m_pressTime < m_longPressThreshold)
        return;
    // Set before the empty-text check, so one hold triggers at most once, even when there is
    // nothing to copy.
    m_hasTriggeredLongPress = true;
    if (!textLabel() || textLabel()->Text().isEmpty())
        return;
    engine::Device::Get().CopyToClipboard(textLabel()->Text());
    if (ToastManager* toasts = ToastManager::Instance())
        toasts->ShowToast("Copied to clipboard " + textLabel()->Text(), ToastType::Success);
}

} // namespace trelm
