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

} // namespace trelm
