/*
 * Sets up the process, then Qt, then the window size, and boots the app before showing its window,
 * so a failed boot ends with a message on standard error and exit code 2.
 */
#include "app/Boot.h"
#include "app/Startup.h"
#include "app/utility/LogSuppressor.h"

#include "engine/app/Application.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>

int main(int argc, char** argv)
{
    trelm::PrepareProcess();
    QGuiApplication qt(argc, argv);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOption({"size", "The window in logical pixels.", "WxH", "405x877"});
    arguments.process(qt);
    // Declared before the application and so destroyed after it; the jthread destructor joins, so
    // no return leaves the thread running.
    const std::jthread fonts = trelm::PrepareFonts();
    engine::Application::Options options;
    const QStringList size = arguments.value("size").split('x');
    // A missing or unreadable number becomes 0, which makes the size empty and keeps the default:
    // 800 alone gives 800x0.
    const QSize window(size.value(0).toInt(), size.value(1).toInt());
    if (!window.isEmpty())
        options.windowSize = window;
    // A window taller or wider than the screen would hide its bottom or its side: it keeps its shape, smaller.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        options.windowSize = trelm::FittedWindow(options.windowSize, screen->availableGeometry().size());
    engine::Application application(options);
    trelm::LogSuppressor::SuppressLogs();
    QString error;
    if (!trelm::BootApp(qEnvironmentVariable("TRELM_CONFIG"), &error)) {
        std::cerr << "trelm: " << error.toStdString() << '\n';
        return 2;
    }
    application.Show();
    return application.Run();
}
