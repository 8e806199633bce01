/*
 * Both animations note the resting value once in Start, then run an endless yoyo from it that
 * ResetAnimation can begin again at any time.
 */
#include "IdleAnimations.h"

namespace trelm {

void LeftRightRtAnimation::Start()
{
    if (!rectTransform())
        set_rectTransform(parentItem());
    // Read before ResetAnimation, which puts the item back to this value.
    if (rectTransform())
        m_startPos = rectTransform()->x();
    ResetAnimation();
}

void LeftRightRtAnimation::ResetAnimation()
{
    QQuickItem* target = rectTransform();
    if (!target)
        return;
    // The old loop goes first, or two would drive the same property. The item returns to its start
    // as well, so that a restart halfway does not shorten the swing.
    m_animationSequence.Kill();
    target->setX(m_startPos);
    m_animationSequence =
        engine::Tween::Sequence(target)
            .Append(engine::Tween::Property(target, "x", m_endPos, m_loopDuration).SetEase(QEasingCurve::Linear))
            .SetLoops(engine::Tween::kForever, engine::Tween::Loop::Yoyo);
}

void ScaleAnimation::Start()
{
    if (parentItem())
        m_startScale = parentItem()->scale();
    ResetAnimation();
}

void ScaleAnimation::ResetAnimation()
{
    QQuickItem* target = parentItem();
    if (!target)
        return;
    m_animationSequence.Kill();
    // Without this, a restart in mid-pulse would take the current scale as one end.
    target->setScale(m_startScale);
    m_animationSequence = engine::Tween::Property(target, "scale", m_endScale, m_loopDuration)
                              .SetEase(QEasingCurve::InOutSine)
                              .SetLoops(engine::Tween::kForever, engine::Tween::Loop::Yoyo);
}

} // namespace trelm
