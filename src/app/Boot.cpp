#include "app/Boot.h"

#include "engine/scene/Scenes.h"

extern void qml_register_types_Trelm_App();
extern void qml_register_types_Trelm_Ui();

namespace trelm {

void Boot()
{
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_App();
    engine::scenes::Register(kStartUpScene, "StartUp", ":/Trelm/App/scenes/StartUpScene.qml");
    engine::scenes::Register(kMenuScene, "Menu", ":/Trelm/App/scenes/MenuScene.qml");
    engine::scenes::Load(kStartUpScene);
}

} // namespace trelm
