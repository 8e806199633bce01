#include "app/utility/ClearData.h"

#include "app/GameManager.h"
#include "app/images/AssetManager.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "gateway/protocol/JsonManager.h"

#include <QDir>
#include <QStandardPaths>

namespace trelm::Utility {

namespace {

/// Deletes the folder with all in it; a failure is logged and the wipe goes on.
void DeleteFolder(const QString& path, const QString& cleared, const QString& failed)
{
    QDir folder(path);
    if (!folder.exists())
        return;
    if (folder.removeRecursively())
        engine::log::Info(cleared + path);
    else
        engine::log::Warning(failed + "could not remove " + path);
}

} // namespace

void ClearPersistantData()
{
    DeleteFolder(engine::paths::PersistentData(), "✅ Persistent data cleared: ", "Failed to clear persistent data: ");
}

void ClearAllData()
{
    engine::log::Info("🧹 Clearing all local storage...");
    // A player who refused to share data has not changed their mind because the local data went.
    const bool sharing = GameManager::userSharingEnabled();
    engine::settings::DeleteAll();
    if (!sharing)
        GameManager::SetUserSharingEnabled(false);
    engine::log::Info("✅ Stored settings cleared");
    ClearPersistantData();
    // What memory holds of the two caches would otherwise be written back.
    JsonManager::Clear();
    AssetManager::ClearCache();
    DeleteFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
                 "✅ Cache cleared: ", "Failed to clear cache: ");
    if (engine::Device::Get().ClearContentCache())
        engine::log::Info("✅ Content bundle cache cleared");
    else
        engine::log::Warning("Content bundle cache not cleared: the platform is using it");
}

} // namespace trelm::Utility
