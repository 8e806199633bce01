#include "ToastManager.h"

#include "ToastItem.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"

#include <algorithm>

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
    m_stack.prepend(toast);
    SetClearBottom(ClearedFoot());
    Restack(toast);
    engine::After(this, m_toastShowTime, [this, toast = QPointer(toast)] { Remove(toast); });
}

void ToastManager::Restack(ToastItem* placed)
{
    m_stack.removeAll(nullptr);
    double y = 0;
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        ToastItem* toast = *it;
        y -= toast->Height();
        if (toast == placed)
            toast->setPosition({0, y});
        else
            toast->MoveTo({0, y});
        y -= m_spacing;
    }
}

void ToastManager::Remove(ToastItem* toast)
{
    if (!toast || !m_visibleToasts.removeOne(toast))
        return;
    toast->FadeOut(Guarded([this, toast = QPointer(toast)] {
        m_stack.removeOne(toast);
        if (!m_maskedQueue.empty()) {
            const auto [message, type] = m_maskedQueue.front();
            m_maskedQueue.pop_front();
            Show(message, type);
        }
        Restack();
    }));
}

void ToastManager::DropFading()
{
    for (const QPointer<ToastItem>& toast : QList(m_stack)) {
        if (toast && !m_visibleToasts.contains(toast))
            toast->FinishFade();
    }
}

void ToastManager::KeepClear(QQuickItem* item, bool isKept)
{
    s_keptClear.removeAll(nullptr);
    s_keptClear.removeAll(item);
    if (isKept)
        s_keptClear.append(item);
}

double ToastManager::ClearedFoot() const
{
    // The device gives the inset in canvas units already.
    double clear = engine::Device::Get().SafeArea().bottom();
    for (const QPointer<QQuickItem>& item : s_keptClear) {
        if (!item || !item->isVisible() || item->window() != window())
            continue;
        const QRectF box = item->mapRectToItem(this, item->boundingRect());
        // Only what stands in the lower half is a foot: a bar sliding in from below counts once it shows.
        if (box.top() < height() && box.top() > height() / 2)
            clear = std::max(clear, height() - box.top());
    }
    return clear;
}

} // namespace trelm
