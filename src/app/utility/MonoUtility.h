#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace trelm {

/// The manager that outlives the game manager, and so can start the app afresh.
class MonoUtility : public engine::Component, public engine::Singleton<MonoUtility> {
    Q_OBJECT
    QML_ELEMENT

public:
    void RestartApp();

protected:
    void Awake() override { WakeSingleton(); }
};

} // namespace trelm
