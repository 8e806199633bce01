#pragma once

#include "gateway/protocol/Environment.h"

#include <QString>

#include <optional>

/// The configuration file of a run: the environment record, the remote services' addresses and the address of the
/// SDK's account service. Without one the app runs against the packaged production environment.
namespace trelm::RunConfig {

/// Reads the file, hands the remote services' addresses to the remote-services manager and tells the SDK's libraries
/// where the account service is. False, with the reason, when the file cannot be read or lacks its settings.
bool Load(const QString& path, QString* error = nullptr);

/// Takes the other peers from the packaged environment, whose environment record the gateway loads itself. False, with
/// the reason, when the app holds none that this build can read.
bool LoadPackaged(QString* error = nullptr);

/// The environment of the loaded file; none without one, which means the packaged one.
std::optional<trelm::Environment> Environment();

/// The app's page in the store, which the update button opens.
QString StorePage();

/// The maker's web site, ending with "/"; the public one unless the file names another.
QString Website();

} // namespace trelm::RunConfig
