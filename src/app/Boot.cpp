#include "app/Boot.h"

#include "app/GameManager.h"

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
    // The first request makes the menu root, which loads the menu scene.
    if (GameManager* game = GameManager::Instance())
        game->ExitToRoot();
}

} // namespace trelm
