/*
 * SetProgress animates fillAmount while Update moves the marker after it each frame, so marker and
 * ring stay together.
 */
#include "RadialProgressMarker.h"

#include "engine/core/Tween.h"

#include <QtMath>

namespace trelm {

void RadialProgressMarker::SetProgress(int current, int total)
{
    if (!radialImage())
        return;
    // An empty total counts as no progress.
    const double share = total <= 0 ? 0 : double(current) / total;
    // A second call in mid-fill must not leave two tweens on fillAmount.
    engine::Tween::KillAll(this);
    engine::Tween::Property(this, "fillAmount", share, 0.5);
    if (progressText())
        progressText()->SetText(QString("%1/%2").arg(current).arg(total));
}

void RadialProgressMarker::Update()
{
    QQuickItem* ring = radialImage();
    if (!ring || !marker())
        return;
    // With offset -90, clockwise and a quarter filled, the angle is -90 - 90 = -180 degrees, so
    // the marker is at the left.
    const double angle = qDegreesToRadians(m_angleOffset + m_fillAmount * (m_clockwise ? -360 : 360));
    // The ring's centre, y up: the screen's y runs the other way.
    const QPointF centre = marker()->parentItem()->mapFromItem(ring, ring->boundingRect().center());
    marker()->setPosition(centre + QPointF(m_radius * std::cos(angle), -m_radius * std::sin(angle)) -
                          QPointF(marker()->width() / 2, marker()->height() / 2));
}

} // namespace trelm
