#pragma once

#include "ui/toast/ToastType.h"

#include "engine/json/Enum.h"
#include "engine/scene/Singleton.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <deque>

namespace trelm {

class ToastItem;

/// The app's toasts: at most three on screen at a time, newest on top, the rest waiting their turn in order.
class ToastManager : public engine::Component, public engine::Singleton<ToastManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, toastPanel)
    /// The resource path of the toast's view.
    SCENE_VALUE(QString, toastItemPrefab)
    SCENE_VALUE(double, toastShowTime, 3)
    SCENE_VALUE(double, spacing, 10)
    SCENE_VALUE(QColor, orange, 255, 128, 0)
    SCENE_VALUE(QColor, green, 0, 255, 0)
    SCENE_VALUE(QColor, red, 255, 0, 0)
    SCENE_VALUE(QString, successIcon, "success")
    SCENE_VALUE(QString, warningIcon, "warning")
    SCENE_VALUE(QString, errorIcon, "error")

public:
    static constexpr int MAX_VISIBLE = 3;

    using Component::Component;

    /// The message is a text key or a plain text.
    void ShowToast(const QString& message, ToastType toastType = ToastType::None);
    Q_INVOKABLE void ShowToast(const QString& message, int toastType) { ShowToast(message, ToastType(toastType)); }

    QColor GetToastColor(ToastType type) const;
    QString GetToastIcon(ToastType type) const;

    /// On screen and not fading, newest first.
    const QList<QPointer<ToastItem>>& VisibleToasts() const { return m_visibleToasts; }

protected:
    void Awake() override { WakeSingleton(); }

private:
    void Show(const QString& message, ToastType type);
    void Restack();
    void Remove(ToastItem* toast);

    std::deque<std::pair<QString, ToastType>> m_maskedQueue;
    QList<QPointer<ToastItem>> m_visibleToasts;
};

} // namespace trelm
