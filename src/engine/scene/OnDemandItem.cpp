#include "engine/scene/OnDemandItem.h"

#include "engine/app/Application.h"
#include "engine/scene/Component.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <malloc.h>

namespace engine {

bool OnDemandItem::Make(QQuickItem* slot, const QString& path, const QVariantMap& properties)
{
    if (m_item || !slot || path.isEmpty())
        return false;
    m_item = Template(path).Instantiate(slot, properties);
    return m_item != nullptr;
}

void OnDemandItem::Release(Files files)
{
    QQuickItem* item = m_item;
    if (!item)
        return;
    m_item.clear();
    // The allocator keeps what a screen's thousands of small objects freed unless it is asked to return it, and the
    // script engine the wrappers of its views until it next collects; both wait until the deferred deletion has run.
    QObject::connect(item, &QObject::destroyed, QCoreApplication::instance(), [files] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [files] {
                if (files == Files::Forget)
                    Template::ForgetUnused();
                if (Application::Exists())
                    Application::Get().Qml().collectGarbage();
                malloc_trim(0);
            },
            Qt::QueuedConnection);
    });
    Destroy(item);
}

} // namespace engine
