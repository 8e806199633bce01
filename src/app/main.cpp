#include "app/Boot.h"
#include "app/Startup.h"

#include "engine/app/Application.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    trelm::PrepareProcess();
    QGuiApplication qt(argc, argv);
    engine::Application application({});
    trelm::Boot();
    application.Show();
    return application.Run();
}
