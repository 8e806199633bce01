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

/// The app's toasts: at most three on screen at a time, newest on top, the rest waiting their turn in order. The stack
/// stands above the foot of the screen, clear of the phone's lower inset and of whatever bar or action row lies there.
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
    /// How much of the foot of the screen the toasts keep clear of: the lower inset, or the tallest bar kept clear.
    SCENE_STATE(double, clearBottom, SetClearBottom, 0)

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

    /// A new screen: the toasts that are already fading go at once rather than over what it shows.
    void DropFading();

    /// While kept and shown, the item (a bar or an action row at the foot of a screen) has the toasts above it.
    static void KeepClear(QQuickItem* item, bool isKept);

protected:
    void Awake() override { WakeSingleton(); }
    void Update() override { SetClearBottom(ClearedFoot()); }

private:
    void Show(const QString& message, ToastType type);
    /// Stacks the toasts up from the panel's foot, oldest lowest; a fading one keeps its place until it is gone, so
    /// that no two overlap. The one just made is put in its place at once, the others glide.
    void Restack(ToastItem* placed = nullptr);
    void Remove(ToastItem* toast);
    double ClearedFoot() const;

    std::deque<std::pair<QString, ToastType>> m_maskedQueue;
    QList<QPointer<ToastItem>> m_visibleToasts;
    /// Every toast on the panel, fading ones too, newest first.
    QList<QPointer<ToastItem>> m_stack;
    static inline QList<QPointer<QQuickItem>> s_keptClear;
};

} // namespace trelm
