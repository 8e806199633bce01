#pragma once

#include "engine/widgets/Slider.h"

#include <QtQml/qqmlregistration.h>

namespace trelm {

/// Slide to confirm: let go at the end and it stays there, done; anywhere short of it and it springs back.
class CustomSlider : public engine::Slider {
    Q_OBJECT
    QML_ELEMENT

public:
    using Slider::Slider;

    engine::Event<> onDragComplete;

Q_SIGNALS:
    void dragCompleted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace trelm
