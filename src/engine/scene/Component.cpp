#include "engine/scene/Component.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"

#include <QSet>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

QList<Component*>& Live()
{
    static QList<Component*> live;
    return live;
}

// Completed but not yet woken, in completion order.
QList<QPointer<Component>>& Pending()
{
    static QList<QPointer<Component>> pending;
    return pending;
}

/// The passes over the live components that run now, each with the components that have gone since it began.
std::vector<QSet<const Component*>*>& RunningPasses()
{
    static std::vector<QSet<const Component*>*> passes;
    return passes;
}

/// Calls `step` for each component that was live when the pass began and still is, in the order they were made.
/// The list is shared, not copied, unless a component comes or goes meanwhile; one that goes is noted as gone for
/// the passes running then.
template <typename Step>
void ForEachLive(const Step& step)
{
    const QList<Component*> snapshot = Live();
    QSet<const Component*> gone;
    RunningPasses().push_back(&gone);
    const struct Ended {
        ~Ended() { RunningPasses().pop_back(); }
    } ended;
    for (Component* each : snapshot) {
        if (!gone.contains(each))
            step(*each);
    }
}

template <typename Step>
void ForEachEnabled(const Step& step)
{
    ForEachLive([&](Component& each) {
        if (each.IsActiveAndEnabled())
            log::Catching([&] { step(each); });
    });
}

} // namespace

Component::Component(QQuickItem* parent) : QQuickItem(parent)
{
    Live().append(this);
}

Component::~Component()
{
    Live().removeOne(this);
    for (QSet<const Component*>* gone : RunningPasses())
        gone->insert(this);
    End();
}

const QList<Component*>& Component::All()
{
    return Live();
}

bool Component::IsActiveSelf() const
{
    return QQuickItemPrivate::get(this)->explicitVisible;
}

void Component::SetEnabledSelf(bool enabled)
{
    if (m_isEnabledSelf == enabled)
        return;
    m_isEnabledSelf = enabled;
    Q_EMIT enabledSelfChanged();
    RefreshEnabled();
}

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    Pending().append(this);
    frames::Request();
}

void Component::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        RefreshEnabled();
}

void Component::Wake()
{
    if (m_isAwake || m_isEnded)
        return;
    m_isAwake = true;
    log::Catching([this] { Awake(); });
    RefreshEnabled();
}

void Component::RefreshEnabled()
{
    // An item taken out of the scene, as the children of an item being destroyed are, is shown nowhere.
    const bool enabled = m_isAwake && !m_isEnded && m_isEnabledSelf && isVisible() && parentItem();
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    log::Catching([&] { enabled ? OnEnable() : OnDisable(); });
}

void Component::End()
{
    if (m_isEnded)
        return;
    if (m_isEnabled) {
        m_isEnabled = false;
        log::Catching([this] { OnDisable(); });
    }
    m_isEnded = true;
    if (m_isAwake)
        log::Catching([this] { OnDestroy(); });
    Tween::KillAll(this);
    EndLifetime(this);
}

void Destroy(QObject* object)
{
    if (!IsAlive(object))
        return;
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        // Deepest first, as the components below go before the one above them.
        auto below = item->findChildren<Component*>();
        std::reverse(below.begin(), below.end());
        for (Component* each : below)
            each->End();
        if (auto* self = qobject_cast<Component*>(item))
            self->End();
        item->setVisible(false);
        item->setEnabled(false);
    }
    EndLifetime(object);
    object->deleteLater();
}

void ComponentLoop::WakePending()
{
    const auto depth = [](const QQuickItem* item) {
        int levels = 0;
        for (; item; item = item->parentItem())
            ++levels;
        return levels;
    };
    while (!Pending().isEmpty()) {
        // Outer before inner, whatever order QML completed them in.
        auto batch = std::exchange(Pending(), {});
        std::stable_sort(batch.begin(), batch.end(),
                         [&](const auto& a, const auto& b) { return depth(a.data()) < depth(b.data()); });
        for (const auto& each : batch) {
            if (each)
                each->Wake();
        }
    }
}

void ComponentLoop::Update()
{
    ForEachEnabled([](Component& each) {
        if (!each.m_isStarted) {
            each.m_isStarted = true;
            each.Start();
        }
        if (each.IsActiveAndEnabled())
            each.Update();
    });
}

void ComponentLoop::LateUpdate()
{
    ForEachEnabled([](Component& each) {
        if (each.m_isStarted)
            each.LateUpdate();
    });
}

void ComponentLoop::BroadcastPause(bool paused)
{
    ForEachLive([paused](Component& each) {
        if (each.m_isAwake && !each.m_isEnded)
            log::Catching([&] { each.OnApplicationPause(paused); });
    });
}

void ComponentLoop::BroadcastQuit()
{
    ForEachLive([](Component& each) {
        if (each.m_isAwake && !each.m_isEnded)
            log::Catching([&] { each.OnApplicationQuit(); });
    });
}

} // namespace engine
