/*
 * Each component finds its control on being enabled, the named one or else its parent item, and
 * listens to it until disabled. A parent of another type leaves the reference null, and the
 * component then does nothing.
 */
#include "HapticControls.h"

#include "engine/core/Numbers.h"

namespace trelm {

namespace {

/// The scene's kinds as the feedback takes them; `None` plays nothing and logs nothing.
void Feel(int android, int ios)
{
    if (android != int(Haptic::HapticType::None))
        Haptic::HapticFeedback(Haptic::HapticType(android), Haptic::HapticType(ios));
}

} // namespace

void HapticInputField::OnEnable()
{
    if (!inputField())
        set_inputField(qobject_cast<engine::TextField*>(parentItem()));
    if (!inputField())
        return;
    // The connection is kept because OnDisable must drop this one alone; without that, each new
    // enable would add another effect per focus.
    m_selected = connect(inputField(), &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
        // Losing the focus is a change too, but plays nothing.
        if (hasFocus)
            Feel(m_androidHaptic, m_iosHaptic);
    });
}

void HapticInputField::OnDisable()
{
    disconnect(m_selected);
}

void HapticToggle::OnEnable()
{
    if (!toggle())
        set_toggle(qobject_cast<engine::Toggle*>(parentItem()));
    if (toggle())
        toggle()->onValueChanged.Add(this, [this](bool) { Feel(m_androidHaptic, m_iosHaptic); });
}

void HapticToggle::OnDisable()
{
    if (toggle())
        toggle()->onValueChanged.Remove(this);
}

void HapticSlider::OnEnable()
{
    if (!slider())
        set_slider(qobject_cast<engine::Slider*>(parentItem()));
    if (slider())
        slider()->onValueChanged.Add(this, &HapticSlider::OnValueChanged);
}

void HapticSlider::OnDisable()
{
    if (slider())
        slider()->onValueChanged.Remove(this, &HapticSlider::OnValueChanged);
}

void HapticSlider::OnValueChanged(double value)
{
    // Dragging from 2.1 to 2.4 stays on step 2 and is silent; 2.6 rounds to 3 and asks once. The
    // last step outlives a disable.
    const int step = engine::RoundToInt(value);
    if (step == m_lastStep)
        return;
    m_lastStep = step;
    // Every new step asks, even with no effect chosen: the request is still logged.
    Haptic::HapticFeedback(Haptic::HapticType(m_androidHaptic), Haptic::HapticType(m_iosHaptic));
}

} // namespace trelm
