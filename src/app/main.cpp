#include "app/Boot.h"
#include "app/Startup.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    trelm::PrepareProcess();
    QGuiApplication qt(argc, argv);
    engine::Application application({});
    // The app is silent unless TRELM_LOG=1 keeps its log on.
    engine::log::SetEnabled(false);
    trelm::Boot();
    application.Show();
    return application.Run();
}
