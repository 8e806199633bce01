/*
 * Keeps a fractional scroll position and a whole target index, and derives the cards' places and
 * the focus from the position. Pointer events on the carousel, or filtered from its cards, lead to
 * OnBeginDrag, OnDrag and OnEndDrag, which move the position or the target. Update then settles
 * the position, places the cards through Layout and passes focus on through UpdateFocus. A rebuild
 * runs Reset, then Append for each card, then Finish, which centres and focuses what the other two
 * left.
 */
#include "ArcScroller.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Numbers.h"

#include <QMouseEvent>
#include <QtMath>

#include <cmath>

namespace trelm {

ArcScroller::ArcScroller(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void ArcScroller::Reset()
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (*it)
            engine::Destroy(*it);
    }
    m_items.clear();
    m_tuples.clear();
    m_scrollPosition = 0;
    m_targetIndex = 0;
    m_dragStartScrollPos = 0;
    m_dragStartPointer = {};
    m_focusedCard = nullptr; // the old card is going, and hears nothing more
    m_steppedThisDrag = false;
    m_isDragging = false;
    // No index matches -1, so the next UpdateFocus gives focus to the new first card even if index
    // 0 had it before.
    m_lastFocusedIndex = -1;
}

// Both lists grow together, so that an index means the same card in each; a null card enters
// neither. A null tuple is kept: its card can be centred but hears nothing of focus or selection.
void ArcScroller::Append(QQuickItem* card, IDynamicScrollTuple* tuple)
{
    if (!card)
        return;
    card->setTransformOrigin(QQuickItem::Center);
    m_items.append(card);
    m_tuples.push_back(tuple);
}

void ArcScroller::Finish(const std::function<void()>& onComplete)
{
    SnapToIndex(0, true);
    UpdateFocus();
    if (onComplete)
        onComplete();
}

// With five cards 2.5 gives 2, 3.5 gives 4 and 7.2 is held at 4. An empty carousel gives 0, so
// UpdateFocus checks the count before it indexes m_tuples.
int ArcScroller::Nearest(double position) const
{
    // Halves to the even neighbour, as the card that the centre is nearest is counted everywhere.
    return std::clamp(engine::RoundToInt(position), 0, std::max(Count() - 1, 0));
}

void ArcScroller::SnapToIndex(int index, bool immediate)
{
    index = std::clamp(index, 0, std::max(Count() - 1, 0));
    if (index != m_targetIndex) {
        m_targetIndex = index;
        OnIndexChanged.Raise(index);
    }
    if (immediate) {
        m_scrollPosition = m_targetIndex;
        Layout();
    }
}

void ArcScroller::OnCardSelected()
{
    if (m_focusedCard)
        m_focusedCard->OnSelected();
}

void ArcScroller::Update()
{
    // A continuous drag keeps the position under the finger, so that mode glides between drags.
    // Stepped mode glides during a drag too, or jumps to the target when m_animateStep is off.
    const bool glides = m_continuousDrag ? !m_isDragging : m_animateStep;
    if (glides) {
        // At speed 12 a DeltaTime of 0.05 covers 0.6 of the distance left, so the glide slows as
        // it nears. The upper bound stops a long frame from overshooting.
        const double step = std::clamp(engine::clock::DeltaTime() * m_snapLerpSpeed, 0.0, 1.0);
        m_scrollPosition += (m_targetIndex - m_scrollPosition) * step;
        // It glides on while the step would still show.
        if (std::abs(m_targetIndex - m_scrollPosition) > 1e-4)
            engine::frames::Request();
    } else if (!m_continuousDrag) {
        m_scrollPosition = m_targetIndex;
    }
    Layout();
    UpdateFocus();
}

void ArcScroller::Layout()
{
    QQuickItem* holder = content();
    if (!holder)
        return;
    const QPointF centre(holder->width() / 2, holder->height() / 2);
    for (int i = 0; i < Count(); ++i) {
        QQuickItem* card = m_items[i];
        if (!card)
            continue;
        const double d = i - m_scrollPosition;
        const double s = m_invertHorizontal ? -d : d;
        const double a = std::abs(d);
        const double v = m_invertVertical ? -1 : 1;
        double x = 0;
        double y = 0;
        double theta = 0;
        switch (m_pathType) {
        case PathType::CircleSegment:
        case PathType::Spiral: {
            // By the defaults the centred card lies at x 0, y 150 and the next one, at 15 degrees,
            // at about x 78, y 145: a little lower on the screen.
            theta = s * m_angleBetweenItems + m_arcRotationOffset;
            const double r = m_pathType == PathType::Spiral ? m_radius + a * m_spiralRadiusStep : m_radius;
            x = r * std::sin(qDegreesToRadians(theta));
            y = m_verticalCompression * v * r * std::cos(qDegreesToRadians(theta));
            break;
        }
        case PathType::Parabola:
            x = s * m_parabolaParams.x();
            y = m_verticalCompression * v * s * s * m_parabolaParams.y();
            theta = 10 * s;
            break;
        }
        // The path's y grows upwards; the screen's downwards.
        card->setPosition(centre + QPointF(x, -y) - QPointF(card->width() / 2, card->height() / 2));
        // By the defaults one card off gives -22, and five off would give -110 but stops at -90.
        // The item's own rotation goes to 0 so that the two turns don't add up.
        if (m_useYRotation) {
            card->setProperty("yRotation", std::clamp(-s * m_yRotationPerItem, -m_maxYRotation, m_maxYRotation));
            card->setRotation(0);
        } else {
            card->setRotation(m_zTiltMultiplier * theta); // the screen turns clockwise where the path turns back
        }
        // Size and opacity change within one card of the centre and then hold: by the defaults the
        // scale is 1.2 at the centre, 0.95 half a card off and 0.7 from there outwards at one
        // card.
        const double t = std::min(a, 1.0);
        card->setScale(m_focusedScale + t * (m_minScale - m_focusedScale));
        if (m_fadeWithDistance)
            card->setOpacity(1 + t * (m_minAlpha - 1));
        card->setZ(-a); // the nearer the centre, the more on top
    }
}

// Focus follows the scroll position, not the target, so cards passed in a glide gain and lose it
// on the way. The old card hears OnUnFocus before the new one hears OnFocus.
void ArcScroller::UpdateFocus()
{
    if (Count() == 0) {
        m_focusedCard = nullptr;
        m_lastFocusedIndex = -1;
        return;
    }
    const int index = Nearest(m_scrollPosition);
    if (index == m_lastFocusedIndex)
        return;
    m_lastFocusedIndex = index;
    if (m_focusedCard)
        m_focusedCard->OnUnFocus();
    m_focusedCard = m_tuples[index];
    if (m_focusedCard)
        m_focusedCard->OnFocus();
}

void ArcScroller::OnBeginDrag(QPointF pointer)
{
    if (Count() < 2)
        return;
    m_isDragging = true;
    m_steppedThisDrag = false;
    m_dragStartScrollPos = m_scrollPosition;
    m_dragStartPointer = pointer;
}

void ArcScroller::OnDrag(QPointF pointer)
{
    if (!m_isDragging || Count() < 2)
        return;
    const double dx = pointer.x() - m_dragStartPointer.x();
    if (m_continuousDrag) {
        // Measured from the drag's start rather than the last event: from position 2, a pull of 80
        // to the left at 160 per item gives 2.5.
        m_scrollPosition = std::clamp(m_dragStartScrollPos - dx / m_pixelsPerItem, 0.0, double(Count() - 1));
        m_targetIndex = Nearest(m_scrollPosition);
        return;
    }
    // Stepped mode moves at most one card per drag; the step counts as used even at an end with no
    // further card.
    if (m_steppedThisDrag || std::abs(dx) < m_stepDeadZone)
        return;
    if (dx > 0 && m_targetIndex > 0)
        SnapToIndex(m_targetIndex - 1);
    else if (dx <= 0 && m_targetIndex < Count() - 1)
        SnapToIndex(m_targetIndex + 1);
    m_steppedThisDrag = true;
}

void ArcScroller::OnEndDrag()
{
    if (!m_isDragging)
        return;
    m_isDragging = false;
    SnapToIndex(m_continuousDrag ? Nearest(m_scrollPosition) : m_targetIndex);
}

void ArcScroller::mousePressEvent(QMouseEvent* event)
{
    // A resting finger leaves a glide to end where it would; the drag begins once the finger moves.
    m_pressAt = event->position();
    event->accept();
}

void ArcScroller::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressAt && QLineF(*m_pressAt, event->position()).length() > m_cancelClickDragThreshold)
        OnBeginDrag(*std::exchange(m_pressAt, std::nullopt));
    OnDrag(event->position());
}

void ArcScroller::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_pressAt.reset();
    OnEndDrag();
}

void ArcScroller::mouseUngrabEvent()
{
    m_pressAt.reset();
    OnEndDrag();
}

bool ArcScroller::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event)
{
    if (!m_autoAddRelayToItems)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // The event's own position is in the coordinates of an item inside a card that moves, turns
    // and scales, so distances are taken in the carousel's.
    const QPointF at = mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
    if (type == QEvent::MouseButtonPress) {
        m_cardPress = at;
        return false; // the card's button is pressed as usual, until the finger moves on
    }
    if (type == QEvent::MouseButtonRelease) {
        m_cardPress.reset();
        return false;
    }
    if (m_cardPress && QLineF(*m_cardPress, at).length() > m_cancelClickDragThreshold) {
        // From here on it is a drag of the carousel: the button loses the press, so letting go taps nothing.
        const QPointF from = *m_cardPress;
        m_cardPress.reset();
        grabMouse();
        OnBeginDrag(from);
        OnDrag(at);
        return true;
    }
    return false;
}

} // namespace trelm
