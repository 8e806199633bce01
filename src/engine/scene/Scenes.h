#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <QList>
#include <QString>

class QQuickItem;

namespace engine {

struct SceneInfo {
    int buildIndex = -1;
    QString name;
};

} // namespace engine

/// Scenes: QML files that the app lists by build index, loaded into the canvas alone or beside what is there.
namespace engine::scenes {

enum class LoadMode { Single, Additive };

/// The app's list of scenes; `path` is a QML resource path.
void Register(int buildIndex, const QString& name, const QString& path);

/// Makes the scene now. A single load first destroys every loaded scene, but for what was kept across loads.
/// The scene's components wake before it returns; `onSceneLoaded` is raised at the next frame.
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
bool IsLoaded(int buildIndex);
QList<SceneInfo> Loaded();

/// Raised once for each load, at the start of the frame after it.
inline Event<const SceneInfo&> onSceneLoaded;

/// Keeps the item, with all below it, when a single load replaces the scenes.
void DontDestroyOnLoad(QQuickItem* item);

/// Live components of the type, in the order they were made.
template <typename T>
QList<T*> FindObjectsOfType()
{
    QList<T*> found;
    for (Component* each : Component::All()) {
        if (auto* typed = qobject_cast<T*>(each); typed && IsAlive(each))
            found.append(typed);
    }
    return found;
}

template <typename T>
T* FindObjectOfType()
{
    const QList<T*> found = FindObjectsOfType<T>();
    return found.isEmpty() ? nullptr : found.first();
}

/// Raises the loaded events that are due. The frame calls it.
void RaiseLoaded();

} // namespace engine::scenes
