#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

#include <QColor>

#include <functional>

namespace trelm {

/// One short notice: it slides to its place in the stack and fades away when its time is up.
class ToastItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, toastMsg)
    SCENE_VALUE(double, toastFadeDuration, 0.5)
    SCENE_VALUE(double, toastAnimationDuration, 0.2)
    SCENE_STATE(QColor, background, SetBackground, Qt::white)
    /// The name of the icon shown, empty for none.
    SCENE_STATE(QString, icon, SetIcon)
    /// Room left of the text; more when an icon stands there.
    SCENE_STATE(double, leftPadding, SetLeftPadding, 50)
    /// Whether the background is light enough to want dark text.
    SCENE_STATE(bool, isLight, SetLight, true)

public:
    using Component::Component;

    /// The message is a text key, or a text shown as it stands.
    void Init(const QString& msg, const QColor& toastBgColor, const QString& iconName);
    void MoveTo(QPointF position);
    /// Fades the toast out, runs the action, and then destroys the toast.
    void FadeOut(std::function<void()> onComplete = {});
    /// Ends a fade that is under way at once, as if its time were up; does nothing otherwise.
    void FinishFade();
    bool IsFading() const { return m_fade.IsActive(); }
    double Height() const { return height(); }

private:
    void Faded();

    engine::Tween m_move;
    engine::Tween m_fade;
    std::function<void()> m_onFaded;
};

} // namespace trelm
