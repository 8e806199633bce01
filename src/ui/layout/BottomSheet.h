#pragma once

#include "engine/scene/Component.h"

namespace trelm {

/// A sheet that slides up into place whenever it is shown and slides off the bottom when closed.
/// The view places its content `sheetOffset` units below where it rests.
class BottomSheet : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, popupContent)
    SCENE_VALUE(double, onAnimationDuration, 0.5)
    SCENE_VALUE(double, offAnimationDuration, 0.3)
    SCENE_VALUE(double, amplitude, 0.5)
    SCENE_VALUE(double, period, 0.2)
    SCENE_VALUE(bool, destroyOnClose, false)
    Q_PROPERTY(double sheetOffset MEMBER m_sheetOffset NOTIFY sheetOffsetChanged)

public:
    using Component::Component;

    Q_INVOKABLE void Off();

Q_SIGNALS:
    void sheetOffsetChanged();

protected:
    void OnEnable() override;

private:
    double m_sheetOffset = 0;
};

} // namespace trelm
