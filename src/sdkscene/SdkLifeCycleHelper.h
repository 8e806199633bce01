#pragma once

#include "engine/scene/Component.h"
#include "sdk/bridge/SdkLifeCycle.h"

#include <QStringList>

#include <memory>

namespace velk {

/// The SDK in a scene: started from the scene's settings when it wakes, pumped every frame while the app is in the
/// foreground (active, and not paused), and ended when the app quits. It lives across scene loads.
class SdkLifeCycleHelper : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, moduleList)
    SCENE_VALUE(bool, pumpWhileSuspended, false)
    SCENE_VALUE(QString, clientIdAndroid)
    SCENE_VALUE(QString, productIdAndroid)
    SCENE_VALUE(QString, defaultEnvironmentIdentifier)
    SCENE_VALUE(QString, wexnetInitParams)
    SCENE_VALUE(QString, encryptionSeed)
    SCENE_VALUE(quint32, clientIndex, 0)

public:
    /// Null before the component wakes and after the app quits.
    std::shared_ptr<foundation::IHub> hub() const;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::unique_ptr<SdkLifeCycle> m_lifeCycle;
};

} // namespace velk
