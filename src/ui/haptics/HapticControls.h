#pragma once

#include "Haptic.h"

#include "engine/scene/Component.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

// Feedback for controls other than buttons: each sits in its control, or names it, and plays its kind of effect.
namespace trelm {

/// A tick when the field is chosen for typing.
class HapticInputField : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, androidHaptic, int(Haptic::HapticType::None))
    SCENE_VALUE(int, iosHaptic, int(Haptic::HapticType::None))
    SCENE_OPTIONAL_REF(engine::TextField, inputField)

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection m_selected;
};

/// An effect on every flip of the toggle, either way.
class HapticToggle : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, androidHaptic, int(Haptic::HapticType::None))
    SCENE_VALUE(int, iosHaptic, int(Haptic::HapticType::None))
    SCENE_OPTIONAL_REF(engine::Toggle, toggle)

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// An effect each time the slider passes a whole step.
class HapticSlider : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, androidHaptic, int(Haptic::HapticType::None))
    SCENE_VALUE(int, iosHaptic, int(Haptic::HapticType::None))
    SCENE_OPTIONAL_REF(engine::Slider, slider)

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(double value);

    int m_lastStep = -1;
};

} // namespace trelm
