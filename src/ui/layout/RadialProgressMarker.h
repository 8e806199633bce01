#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A ring that fills to a share, a marker riding its rim at the fill's end, and "current/total" beside it.
/// The view draws the ring from `fillAmount`.
class RadialProgressMarker : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, radialImage)
    SCENE_OPTIONAL_REF(engine::Label, progressText)
    SCENE_OPTIONAL_REF(QQuickItem, marker)
    // The view draws the ring from these too, so they tell it when they change.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY sceneStateChanged)
    /// Degrees, counter-clockwise from the right as the app counts: -90 puts an empty ring's marker at the bottom.
    Q_PROPERTY(double angleOffset MEMBER m_angleOffset NOTIFY sceneStateChanged)
    Q_PROPERTY(bool clockwise MEMBER m_clockwise NOTIFY sceneStateChanged)
    Q_PROPERTY(double fillAmount MEMBER m_fillAmount NOTIFY fillAmountChanged)

public:
    using Component::Component;

    Q_INVOKABLE void SetProgress(int current, int total);
    double FillAmount() const { return m_fillAmount; }

Q_SIGNALS:
    void fillAmountChanged();

protected:
    void Update() override;

private:
    double m_radius = 100;
    double m_angleOffset = -90;
    bool m_clockwise = true;
    double m_fillAmount = 0;
};

} // namespace trelm
