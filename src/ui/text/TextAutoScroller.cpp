/*
 * Slides a label sideways within its window by animating the xOffset property, whose setter clamps
 * the value and moves the label. Awake settles the label and window, Start lays the text out on
 * one line, and AutoScroll measures both before starting the loop or the glide home. ClampOffset
 * and ScrollTo work from the widths AutoScroll last measured.
 */
#include "TextAutoScroller.h"

#include <QFontMetricsF>

namespace trelm {

void TextAutoScroller::Awake()
{
    if (!text())
        set_text(qobject_cast<engine::Label*>(parentItem()));
    // The label has to be settled first, since the window falls back to the label's parent.
    if (!rect() && text())
        set_rect(text()->parentItem());
}

void TextAutoScroller::Start()
{
    if (!text())
        return;
    text()->setAcceptedMouseButtons(m_selectToScroll ? Qt::NoButton : Qt::LeftButton);
    // One line that runs past its window rather than being cut or wrapped.
    text()->setWrapMode(QQuickText::NoWrap);
    text()->setElideMode(QQuickText::ElideNone);
    text()->setWidth(text()->implicitWidth());
    // The width is set explicitly, so it has to be renewed whenever the text changes.
    connect(text(), &QQuickText::implicitWidthChanged, this, [this] { text()->setWidth(text()->implicitWidth()); });
}

double TextAutoScroller::ClampOffset(double value) const
{
    // Content of 500 in a view of 300 allows -200 to 0; content that fits allows only 0.
    return std::clamp(value, -std::max(m_contentWidth - m_viewWidth, 0.0), 0.0);
}

void TextAutoScroller::SetXOffset(double offset)
{
    m_xOffset = ClampOffset(offset);
    if (text())
        text()->setX(m_xOffset);
}

void TextAutoScroller::ScrollTo(double targetOffset)
{
    // A loop still running would go on writing xOffset against this glide.
    engine::Tween::KillAll(this);
    engine::Tween::Property(this, "xOffset", ClampOffset(targetOffset), (m_contentWidth - m_viewWidth) / m_tweenSpeed)
        .SetEase(QEasingCurve::OutCubic);
}

int TextAutoScroller::HiddenCharacters() const
{
    // Characters wholly outside the window, on either side, where the text stands now; an edge on the window's
    // edge is inside.
    const QFontMetricsF metrics(text()->font());
    double left = m_xOffset;
    int hidden = 0;
    for (const QChar character : text()->text()) {
        const double right = left + metrics.horizontalAdvance(character);
        // Spaces move the position along but aren't counted, and a character partly in view isn't
        // hidden.
        if (!character.isSpace() && (right < 0 || left > m_viewWidth))
            ++hidden;
        left = right;
    }
    return hidden;
}

void TextAutoScroller::AutoScroll(bool play)
{
    if (!text() || !rect())
        return;
    m_contentWidth = text()->implicitWidth();
    m_viewWidth = rect()->width();
    m_isSelected = play;
    engine::Tween::KillAll(this);
    if (m_contentWidth < m_viewWidth)
        return;
    // An overflow of 200 at a speed of 400 takes 0.5 seconds.
    m_duration = (m_contentWidth - m_viewWidth) / m_tweenSpeed;
    m_pause = m_holdTime;
    if (HiddenCharacters() < m_bufferWidthForSlowSpeed) {
        // A short overflow read at full speed would flicker past.
        m_pause *= 2;
        // With the default factor of 2, those 0.5 seconds become 1.5.
        m_duration *= m_slowSpeedFactor + 1;
    }
    if (!play) {
        ScrollTo(0);
        return;
    }
    // One round runs to the far end, rests, returns to 0 and rests again, so each repeat begins
    // where the last one ended.
    m_sequence = engine::Tween::Sequence(this)
                     .Append(engine::Tween::Property(this, "xOffset", -(m_contentWidth - m_viewWidth), m_duration))
                     .AppendInterval(m_pause)
                     .Append(engine::Tween::Property(this, "xOffset", 0, m_duration))
                     .AppendInterval(m_pause)
                     .SetLoops(engine::Tween::kForever);
}

} // namespace trelm
