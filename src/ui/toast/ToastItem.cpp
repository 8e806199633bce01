#include "ToastItem.h"

#include <utility>

namespace trelm {

void ToastItem::Init(const QString& msg, const QColor& toastBgColor, const QString& iconName)
{
    SetBackground(toastBgColor);
    // Dark text on bright colours keeps the contrast; lightness alone would put white on bright green.
    const double luminance =
        0.2126 * toastBgColor.redF() + 0.7152 * toastBgColor.greenF() + 0.0722 * toastBgColor.blueF();
    SetLight(luminance > 0.45);
    toastMsg()->SetKey(msg);
    setOpacity(1);
    SetIcon(iconName);
    SetLeftPadding(iconName.isEmpty() ? 50 : 140);
}

void ToastItem::MoveTo(QPointF position)
{
    m_move.Kill();
    m_move = engine::Tween::Value(
        this, 0, 1, m_toastAnimationDuration,
        [this, from = QPointF(x(), y()), position](double t) { setPosition(from + (position - from) * t); });
}

void ToastItem::FadeOut(std::function<void()> onComplete)
{
    m_onFaded = std::move(onComplete);
    m_fade = engine::Tween::Property(this, "opacity", 0, m_toastFadeDuration).OnComplete([this] { Faded(); });
}

void ToastItem::FinishFade()
{
    if (!m_fade.IsActive())
        return;
    m_fade.Kill();
    setOpacity(0);
    Faded();
}

void ToastItem::Faded()
{
    if (auto onFaded = std::exchange(m_onFaded, {}))
        onFaded();
    engine::Destroy(this);
}

} // namespace trelm
