#include "app/Boot.h"
#include "app/Startup.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    trelm::PrepareProcess();
    QGuiApplication qt(argc, argv);
    engine::Application application({});
    // The app is silent unless TRELM_LOG=1 keeps its log on.
    engine::log::SetEnabled(false);
    QString error;
    if (!trelm::BootApp(qEnvironmentVariable("TRELM_CONFIG"), &error)) {
        std::cerr << "trelm: TRELM_CONFIG names no readable configuration: " << error.toStdString() << '\n';
        return 2;
    }
    application.Show();
    return application.Run();
}
