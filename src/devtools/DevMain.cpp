// Opens one developer screen in a window of its own, with the log on; with no name, lists them.
#include "devtools/DevScreens.h"
#include "devtools/settings/DevSettings.h"

#include "app/Startup.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kUsage = 2;

int List()
{
    std::cout << "Developer screens (trelm-dev NAME):\n";
    // Names are padded to 24 columns, so "cheats" gets 18 spaces. A name must not exceed 24
    // characters: the subtraction is unsigned and would wrap to an enormous count.
    for (const auto& screen : trelm::devtools::DevScreens())
        std::cout << "  " << screen.name << std::string(24 - std::string_view(screen.name).size(), ' ')
                  << screen.description << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return List();
    const auto* screen = trelm::devtools::FindDevScreen(QString::fromLocal8Bit(argv[1]));
    // A known name followed by a further argument is refused too. Listing and usage both return
    // before a QGuiApplication exists, so neither needs a display.
    if (!screen || argc > 2) {
        std::cerr << "usage: trelm-dev [NAME]; with no name it lists the screens\n";
        return kUsage;
    }
    trelm::PrepareProcess();
    QGuiApplication qt(argc, argv);
    engine::log::SetEnabled(true);
    QString error;
    const char* const config = std::getenv("TRELM_CONFIG");
    // Without the variable, Load is skipped and `error` stays empty, hence the separate message.
    // The settings must be loaded before a screen opens, as the image test reads its content host
    // from them when it starts.
    if (!config || !trelm::devtools::DevSettings::Load(QString::fromLocal8Bit(config), &error)) {
        std::cerr << "trelm-dev: " << (config ? error.toStdString() : "TRELM_CONFIG names no configuration") << '\n';
        return kUsage;
    }
    engine::Application::Options options;
    options.title = QStringLiteral("Trelm developer: %1").arg(QString::fromLatin1(screen->name));
    engine::Application application(options);
    trelm::devtools::OpenDevScreen(*screen);
    application.Show();
    return application.Run();
}
