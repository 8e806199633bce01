#include "engine/scene/Template.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace engine {
namespace {

/// Each belongs to the engine that compiled it and goes with it, as a restarted app has a new engine.
QHash<QString, QPointer<QQmlComponent>>& CompiledByPath()
{
    static QHash<QString, QPointer<QQmlComponent>> compiled;
    return compiled;
}

QQmlComponent* Compiled(const QString& path)
{
    auto& component = CompiledByPath()[path];
    if (!component) {
        const QUrl url = path.startsWith(QLatin1Char(':')) ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
        QQmlEngine* engine = &Application::Get().Qml();
        component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, engine);
    }
    return component.data();
}

} // namespace

void Template::ForgetUnused()
{
    // What is made keeps its own compiled unit; only the files that nothing made from them uses any more are let go.
    for (const QPointer<QQmlComponent>& component : std::as_const(CompiledByPath()))
        delete component.data();
    CompiledByPath().clear();
    if (Application::Exists())
        Application::Get().Qml().trimComponentCache();
}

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
