#include "ToastManager.h"

#include "ToastItem.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"

namespace trelm {

void ToastManager::ShowToast(const QString& message, ToastType toastType)
{
    // The log's level tells the kind: an error toast is an error line.
    const auto level = toastType == ToastType::Error     ? engine::log::Level::Error
                       : toastType == ToastType::Warning ? engine::log::Level::Warning
                                                         : engine::log::Level::Info;
    engine::log::Write(level, "[Toast] " + message);
    if (m_visibleToasts.size() < MAX_VISIBLE)
        Show(message, toastType);
    else
        m_maskedQueue.emplace_back(message, toastType);
}

QColor ToastManager::GetToastColor(ToastType type) const
{
    switch (type) {
    case ToastType::Success:
        return m_green;
    case ToastType::Warning:
        return m_orange;
    case ToastType::Error:
        return m_red;
    case ToastType::None:
        break;
    }
    return Qt::white;
}

QString ToastManager::GetToastIcon(ToastType type) const
{
    switch (type) {
    case ToastType::Success:
        return m_successIcon;
    case ToastType::Warning:
        return m_warningIcon;
    case ToastType::Error:
        return m_errorIcon;
    case ToastType::None:
        break;
    }
    return {};
}

void ToastManager::Show(const QString& message, ToastType type)
{
    auto* toast = engine::Template(m_toastItemPrefab).Instantiate<ToastItem>(toastPanel());
    if (!toast)
        return;
    const QList<QQuickItem*> siblings = toastPanel()->childItems();
    if (!siblings.isEmpty() && siblings.front() != toast)
        toast->stackBefore(siblings.front());
    toast->Init(message, GetToastColor(type), GetToastIcon(type));
    m_visibleToasts.prepend(toast);
    Restack();
    engine::After(this, m_toastShowTime, [this, toast = QPointer(toast)] { Remove(toast); });
}

void ToastManager::Restack()
{
    double y = 0;
    for (const auto& toast : m_visibleToasts) {
        if (!toast)
            continue;
        toast->MoveTo({0, y});
        y += toast->Height() + m_spacing;
    }
}

void ToastManager::Remove(ToastItem* toast)
{
    if (!toast || !m_visibleToasts.removeOne(toast))
        return;
    toast->FadeOut(Guarded([this] {
        if (!m_maskedQueue.empty()) {
            const auto [message, type] = m_maskedQueue.front();
            m_maskedQueue.pop_front();
            Show(message, type);
        }
        Restack();
    }));
}

} // namespace trelm
