#include "engine/scene/Scenes.h"

#include "engine/app/Application.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

namespace engine::scenes {
namespace {

struct Entry {
    SceneInfo info;
    QString path;
};

struct LoadedScene {
    SceneInfo info;
    QPointer<QQuickItem> root;
};

QHash<int, Entry>& Table()
{
    static QHash<int, Entry> table;
    return table;
}

QList<LoadedScene>& Scenes()
{
    static QList<LoadedScene> scenes;
    return scenes;
}

QList<SceneInfo>& Due()
{
    static QList<SceneInfo> due;
    return due;
}

// Holds what outlives a single load, under the canvas and above the scenes' roots in drawing order.
QQuickItem* Kept()
{
    static QPointer<QQuickItem> kept;
    if (!kept) {
        kept = new QQuickItem(&Application::Get().Canvas());
        kept->setObjectName("DontDestroyOnLoad");
        kept->setSize(Application::Get().Canvas().size());
        QObject::connect(&Application::Get().Canvas(), &QQuickItem::heightChanged, kept,
                         [] { Kept()->setHeight(Application::Get().Canvas().height()); });
        QObject::connect(&Application::Get().Canvas(), &QQuickItem::widthChanged, kept,
                         [] { Kept()->setWidth(Application::Get().Canvas().width()); });
    }
    return kept;
}

} // namespace

void Register(int buildIndex, const QString& name, const QString& path)
{
    Table().insert(buildIndex, {{buildIndex, name}, path});
}

void Load(int buildIndex, LoadMode mode)
{
    const auto entry = Table().find(buildIndex);
    if (entry == Table().end()) {
        log::Error("[Scenes] No scene has the build index {0}.", buildIndex);
        return;
    }
    if (mode == LoadMode::Single) {
        for (const LoadedScene& each : std::exchange(Scenes(), {}))
            Destroy(each.root);
    }
    QQuickItem& canvas = Application::Get().Canvas();
    QQuickItem* root = Template(entry->path).Instantiate(&canvas);
    if (!root)
        return;
    root->setObjectName(entry->info.name);
    root->setSize(canvas.size());
    QObject::connect(&canvas, &QQuickItem::heightChanged, root, [root, &canvas] { root->setHeight(canvas.height()); });
    QObject::connect(&canvas, &QQuickItem::widthChanged, root, [root, &canvas] { root->setWidth(canvas.width()); });
    // A scene whose top item was kept while it woke belongs to no load any more: a single load must not end it.
    const bool isKept = root->parentItem() != &canvas;
    // Kept items draw above every scene, as the managers' overlays must.
    if (!isKept)
        Kept()->stackAfter(root);
    Scenes().append({entry->info, isKept ? nullptr : root});
    Due().append(entry->info);
    frames::Request();
}

bool IsLoaded(int buildIndex)
{
    return std::ranges::any_of(
        Scenes(), [&](const LoadedScene& each) { return each.root && each.info.buildIndex == buildIndex; });
}

QList<SceneInfo> Loaded()
{
    QList<SceneInfo> loaded;
    for (const auto& each : Scenes()) {
        if (each.root)
            loaded.append(each.info);
    }
    return loaded;
}

void DontDestroyOnLoad(QQuickItem* item)
{
    if (!item || item->parentItem() == Kept())
        return;
    // Only a scene's top item moves, with all below it; one deeper down is kept with its scene's top.
    QQuickItem* top = item;
    while (top->parentItem() && top->parentItem() != &Application::Get().Canvas() && top->parentItem() != Kept())
        top = top->parentItem();
    if (top->parentItem() == Kept())
        return;
    for (auto& each : Scenes()) {
        if (each.root == top)
            each.root = nullptr;
    }
    top->setParentItem(Kept());
}

void RaiseLoaded()
{
    for (const SceneInfo& each : std::exchange(Due(), {}))
        onSceneLoaded.Raise(each);
}

} // namespace engine::scenes
