// Plays a script against the real app, offscreen, in a fresh profile.
#include "driver/Driver.h"
#include "driver/Monkey.h"
#include "driver/Script.h"

#include "app/Boot.h"
#include "app/Startup.h"
#include "devtools/DevScreens.h"
#include "devtools/settings/DevSettings.h"
#include "engine/app/Application.h"
#include "support/Browser.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QSize>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>
#include <memory>

namespace {

// Owns the running app and the driver that refers to it. The driver is declared last so that it is
// destroyed first.
struct Run {
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<driver::Driver> driver;
    /// A developer screen to open in place of the app.
    const trelm::devtools::DevScreen* screen = nullptr;

    // Serves the first start and each restart. The reference it gives holds only until the next
    // call, which destroys that driver, so callers must go on with the new one.
    driver::Driver& Start(QSize size)
    {
        // The driver holds a reference to the application, so it goes first. The old application
        // is gone before the next is made, so that two never exist side by side.
        driver.reset();
        application.reset();
        engine::Application::Options options;
        options.isStepped = true;
        // The sandbox keeps the real time; starting there lets a countdown read as the sandbox meant it.
        options.steppedStartUnixMilliseconds = QDateTime::currentMSecsSinceEpoch();
        options.windowSize = size;
        application = std::make_unique<engine::Application>(options);
        if (screen)
            trelm::devtools::OpenDevScreen(*screen);
        else
            trelm::BootApp(qEnvironmentVariable("TRELM_CONFIG"));
        application->Show();
        driver = std::make_unique<driver::Driver>(*application);
        // Lets the opening screen come to rest, within `Settle`'s default bound, before the first
        // step acts on it.
        driver->Settle();
        return *driver;
    }
};

} // namespace

int main(int argc, char** argv)
{
    trelm::PrepareProcess(true);
    QGuiApplication qt(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"script", "The steps to play.", "FILE"});
    options.addOption({"shots", "Where pictures go.", "FOLDER", "."});
    options.addOption({"sandbox", "The sandbox's address, for fault and requests.", "ORIGIN"});
    options.addOption({"size", "The window in logical pixels.", "WxH", "405x877"});
    options.addOption({"keep-profile", "Use the profile that the environment names rather than a fresh one."});
    options.addOption({"dev", "Plays against the developer screen of that name rather than the app.", "NAME"});
    options.addOption({"monkey", "Plays seeded random steps in place of a script; the steps follow.", "SEED"});
    options.addPositionalArgument("steps", "With --monkey, how many steps.", "[STEPS]");
    options.process(qt);

    QFile file(options.value("script"));
    // A monkey run never opens the file. Bad arguments end with 2, which sets them apart from a
    // failed step's 1.
    if (!options.isSet("monkey") && !file.open(QIODevice::ReadOnly)) {
        std::cerr << "trelm-play: cannot read the script " << options.value("script").toStdString() << '\n';
        return 2;
    }
    // Lives until `main` returns, and its destructor deletes the folder, so a fresh profile leaves
    // nothing behind. The variables are set before `Start` boots the app.
    QTemporaryDir profile;
    if (!options.isSet("keep-profile")) {
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qputenv(folder, (profile.path() + '/' + folder).toUtf8());
    }
    const QStringList size = options.value("size").split('x');
    const QSize window(size.value(0).toInt(), size.value(1).toInt());

    Run run;
    if (options.isSet("dev")) {
        run.screen = trelm::devtools::FindDevScreen(options.value("dev"));
        QString error;
        if (!run.screen) {
            std::cerr << "trelm-play: no developer screen is named " << options.value("dev").toStdString() << '\n';
            return 2;
        }
        // A developer screen is opened without `BootApp`, which is handed this same configuration
        // path on the other branch, so the settings are loaded here.
        if (!trelm::devtools::DevSettings::Load(qEnvironmentVariable("TRELM_CONFIG"), &error)) {
            std::cerr << "trelm-play: " << error.toStdString() << '\n';
            return 2;
        }
    }
    driver::ScriptHost host;
    host.shotFolder = options.value("shots");
    if (options.isSet("sandbox"))
        host.sandboxOrigin = options.value("sandbox");
    // From the environment, so that no other user sees it among the arguments.
    host.sandboxToken = qEnvironmentVariable("TRELM_SANDBOX_TOKEN");
    // Brings the app back with the same window size and, under --dev, the same screen. The profile
    // folders stay as they were, so what the app stored there is still found after a restart.
    host.restart = [&]() -> driver::Driver& { return run.Start(window); };
    // The system browser stands aside while the script plays: the app's pages are followed here, as a person would.
    support::Browser browser;
    host.browse = [&browser](driver::Driver& app, const QString& linkId) {
        std::optional<std::string> address;
        // The limit is in real time. Each turn looks for an address first and then runs 0.05
        // seconds of frames, since the app needs frames to get as far as opening its page.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(address = browser.TakeAddress()) && std::chrono::steady_clock::now() < limit)
            app.Wait(0.05);
        if (!address)
            throw driver::Failure("the app opened no page in the browser");
        support::Follow(*address, linkId.toStdString());
    };
    int failedLine = 0;
    if (options.isSet("monkey")) {
        // Looks once and does not wait: the monkey calls this again and again while the overlay is
        // up, so an address that comes later is picked up by a later call.
        host.afterStep = [&browser](driver::Driver&, int) {
            if (const auto address = browser.TakeAddress())
                support::FollowPatiently(*address, "account-full");
        };
        const int steps = options.positionalArguments().value(0, "1000").toInt();
        // The number is a step here and a script line in the other branch. Both count from 1, so 0
        // is free to mean that nothing failed.
        failedLine = driver::PlayMonkey(run.Start(window), host, options.value("monkey").toUInt(), steps, std::cout);
    } else {
        failedLine = driver::PlayScript(run.Start(window), QString::fromUtf8(file.readAll()), host, std::cout);
    }
    // A screen that quit the app by itself, as a sample does, gives its own code.
    const int exitCode = failedLine != 0 ? 1 : run.application->IsQuitting() ? run.application->ExitCode() : 0;
    // Done by hand because `run` was declared before `host` and `browser` and would otherwise
    // outlive them. The exit code has to be read above, while the application still exists.
    run.driver.reset();
    run.application.reset();
    return exitCode;
}
