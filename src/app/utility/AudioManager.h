#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace trelm {

/// Where buttons ask for their sound. The app is silent.
class AudioManager : public engine::Component, public engine::Singleton<AudioManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayClickSound() {}
    void PlaySound(const QString& /*clip*/) {}

protected:
    void Awake() override { WakeSingleton(); }
};

} // namespace trelm
