/*
 * A click takes the same path as SetIsOn: isOnChanged goes out first, then onValueChanged, and
 * neither for an unchanged value.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

Toggle::Toggle(QQuickItem* parent) : Button(parent)
{
    onClick.Add(this, [this] { SetIsOn(!m_isOn); });
}

void Toggle::SetIsOn(bool isOn)
{
    if (isOn == m_isOn)
        return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn)
{
    if (isOn == m_isOn)
        return;
    m_isOn = isOn;
    Q_EMIT isOnChanged();
}

} // namespace engine
