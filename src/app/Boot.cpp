#include "app/Boot.h"

#include "app/RunConfig.h"
#include "app/ShellWiring.h"

#include "ui/theme/ColorModeSwitcher.h"

#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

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

bool LoadConfig(const QString& configPath, QString* error)
{
    return configPath.isEmpty() ? RunConfig::LoadPackaged(error) : RunConfig::Load(configPath, error);
}

void StartApp()
{
    FillShellHooks();
    FillCardTeamHooks();
    Start(":/Trelm/App/scenes/AppScene.qml");
}

} // namespace

void Boot()
{
    Start(":/Trelm/App/scenes/StartUpScene.qml");
}

bool BootApp(const QString& configPath, QString* error)
{
    if (!LoadConfig(configPath, error))
        return false;
    StartApp();
    return true;
}

bool LaunchApp(const QString& configPath, QString* error)
{
    if (!LoadConfig(configPath, error))
        return false;
    engine::Application& application = engine::Application::Get();
    // The face shows the phone's colours, as the splash that takes its place does.
    ColorModeSwitcher::GetCurrentColorMode();
    QQuickItem* face = engine::Template(":/Trelm/App/screens/SplashFace.qml").Instantiate(&application.Canvas());
    if (!face) {
        StartApp();
        return true;
    }
    face->setSize(application.Canvas().size());
    // The rest starts once the face is on screen, or with the app's first frame should the window not be drawn;
    // the splash then covers the face, which goes.
    const auto start = [face = QPointer(face)] {
        if (!face || !face->parentItem())
            return;
        StartApp();
        face->setParentItem(nullptr);
        face->deleteLater();
    };
    QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, face, start,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    engine::jobs::Enqueue(face, start);
    return true;
}

} // namespace trelm
