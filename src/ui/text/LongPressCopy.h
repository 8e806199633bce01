#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// Copies the label it sits in to the clipboard when it is held down long enough, and says so in a toast.
class LongPressCopy : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, textLabel)
    SCENE_VALUE(double, longPressThreshold, 1)

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Reset();

    bool m_isPressed = false;
    double m_pressTime = 0;
    bool m_hasTriggeredLongPress = false;
};

} // namespace trelm
