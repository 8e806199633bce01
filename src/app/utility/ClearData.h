#pragma once

/// The wipe of what the app keeps on this device.
namespace trelm::Utility {

/// Deletes the persistent data folder, and with it both caches' files.
void ClearPersistantData();
/// Wipes settings and files alike. Only a refusal to share data survives.
void ClearAllData();

} // namespace trelm::Utility
