#include "engine/scene/Template.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace engine {
namespace {

QQmlComponent* Compiled(const QString& path)
{
    static QHash<QString, std::shared_ptr<QQmlComponent>> compiled;
    auto& component = compiled[path];
    if (!component) {
        const QUrl url = path.startsWith(':') ? QUrl("qrc" + path) : QUrl(path);
        component = std::make_shared<QQmlComponent>(&Application::Get().Qml(), url, QQmlComponent::PreferSynchronous);
    }
    return component.get();
}

} // namespace

QQuickItem* Template::Instantiate(QQuickItem* parent, const QVariantMap& properties) const
{
    QQmlComponent* component = Compiled(m_path);
    if (component->isError()) {
        log::Error("[Template] {0}: {1}", m_path, component->errorString());
        return nullptr;
    }
    // The parent is set before the bindings settle, so that a root can fill it.
    QObject* made = component->beginCreate(Application::Get().Qml().rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        log::Error("[Template] {0} could not be made: {1}", m_path, component->errorString());
        delete made;
        return nullptr;
    }
    if (!properties.isEmpty())
        component->setInitialProperties(item, properties);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(parent);
    item->setParent(parent);
    component->completeCreate();
    ComponentLoop::WakePending();
    return item;
}

} // namespace engine
