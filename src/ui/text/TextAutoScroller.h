#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A marquee: a one-line text too long for its window glides to its end, rests, glides back and rests, for as
/// long as it is on. It sits in the label, whose parent is the window; the label keeps to the window's left.
class TextAutoScroller : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Label, text)
    SCENE_OPTIONAL_REF(QQuickItem, rect)
    SCENE_VALUE(double, tweenSpeed, 400)
    SCENE_VALUE(double, holdTime, 1)
    /// The text lets taps through to what lies under it, as the button whose label it is; off, it takes them.
    SCENE_VALUE(bool, selectToScroll, true)
    SCENE_VALUE(int, bufferWidthForSlowSpeed, 8)
    SCENE_VALUE(double, slowSpeedFactor, 2)
    Q_PROPERTY(double xOffset READ XOffset WRITE SetXOffset)

public:
    using Component::Component;

    Q_INVOKABLE void AutoScroll(bool play);
    void ScrollTo(double targetOffset);
    double ClampOffset(double value) const;

    double XOffset() const { return m_xOffset; }
    void SetXOffset(double offset);
    /// The scroll's seconds each way and the rest at each end, as the last start worked them out.
    double Duration() const { return m_duration; }
    double Pause() const { return m_pause; }

protected:
    void Awake() override;
    void Start() override;

private:
    int HiddenCharacters() const;

    double m_xOffset = 0;
    double m_contentWidth = 0;
    double m_viewWidth = 0;
    double m_duration = 0;
    double m_pause = 0;
    bool m_isSelected = false;
    engine::Tween m_sequence;
};

} // namespace trelm
