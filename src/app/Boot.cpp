#include "app/Boot.h"

#include "app/RunConfig.h"
#include "app/ShellWiring.h"

#include "engine/scene/Scenes.h"

extern void qml_register_types_Trelm_App();
extern void qml_register_types_Trelm_Ui();
extern void qml_register_types_Trelm_Gateway();
extern void qml_register_types_Trelm_Franchise();
extern void qml_register_types_Trelm_CardTeam();

namespace trelm {

namespace {

// The franchise's and the card team's many types are registered by the QML engine when a file first imports them:
// the first of their screens to be shown, not the start nor the menu. Naming the functions keeps their registrations
// in the program.
[[gnu::used]] void (*const kRegisteredOnImport[])() = {qml_register_types_Trelm_Franchise,
                                                       qml_register_types_Trelm_CardTeam};

void Start(const QString& startUpScene)
{
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_Gateway();
    qml_register_types_Trelm_App();
    engine::scenes::Register(kStartUpScene, "StartUp", startUpScene);
    engine::scenes::Register(kMenuScene, "Menu", ":/Trelm/App/scenes/MenuScene.qml");
    engine::scenes::Load(kStartUpScene);
}

} // namespace

void Boot()
{
    Start(":/Trelm/App/scenes/StartUpScene.qml");
}

bool BootApp(const QString& configPath, QString* error)
{
    if (!(configPath.isEmpty() ? RunConfig::LoadPackaged(error) : RunConfig::Load(configPath, error)))
        return false;
    FillShellHooks();
    FillCardTeamHooks();
    Start(":/Trelm/App/scenes/AppScene.qml");
    return true;
}

} // namespace trelm
