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

void Start(const QString& startUpScene)
{
    qml_register_types_Trelm_Ui();
    qml_register_types_Trelm_Gateway();
    qml_register_types_Trelm_App();
    engine::scenes::Register(kStartUpScene, "StartUp", startUpScene);
    // Only the menu scene imports the franchise and the card team: their many types are registered when it loads,
    // behind the splash, rather than before the first frame.
    engine::scenes::Register(kMenuScene, "Menu", ":/Trelm/App/scenes/MenuScene.qml", [] {
        qml_register_types_Trelm_Franchise();
        qml_register_types_Trelm_CardTeam();
    });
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
