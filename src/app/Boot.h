#pragma once

#include <QString>

namespace trelm {

/// The scenes' build indexes.
constexpr int kStartUpScene = 0;
constexpr int kMenuScene = 1;

/// Starts the shell alone, with no peer, in the `engine::Application` that the caller has made.
void Boot();

/// Starts the whole app: the gateway's managers and the splash beside the shell. `configPath` names the run's
/// configuration; empty, the packaged production environment serves. False, with the reason, when the file or the
/// packaged environment cannot be read; nothing is started then.
bool BootApp(const QString& configPath, QString* error = nullptr);

/// The same for the app's own start: the first frame shows the splash's face alone, and the rest is made once it is on
/// screen, so that the first frame waits for none of the managers, screens and types that the start makes.
bool LaunchApp(const QString& configPath, QString* error);

} // namespace trelm
