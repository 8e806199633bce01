#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

#include <QStack>
#include <QVariantMap>

namespace trelm::devtools {

/// The manager of the developer cheat menu, which is inert: it clears the debug-data flag and hides the menu's
/// canvas when it starts, and nothing shows the canvas again, fills the menu or sets the flag.
class CheatManager : public engine::Component, public engine::Singleton<CheatManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(QQuickItem, cheatCanvas)
    Q_PROPERTY(bool isDebugKeyVisible MEMBER m_isDebugKeyVisible)
    Q_PROPERTY(bool showDebugInfo READ ShowDebugInfo NOTIFY sceneStateChanged)

public:
    explicit CheatManager(QQuickItem* parent = nullptr) : engine::Component(parent) {}

    /// The menu tree and the path of opened levels; nothing adds to them.
    QVariantMap cheatTree;
    QStack<QString> navigationPath;
    /// Held for a developer menu's entries.
    const QString showDebugKey = QStringLiteral("Show Debug Data");
    const QString hideDebugKey = QStringLiteral("Hide Debug Data");

    static bool ShowDebugInfo();

protected:
    void Awake() override { WakeSingleton(); }
    void Start() override;

private:
    bool m_isDebugKeyVisible = false;
};

} // namespace trelm::devtools
