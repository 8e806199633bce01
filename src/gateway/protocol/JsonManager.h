#pragma once

#include "gateway/protocol/ResponseInterpreter.h"
#include "records/cardteam/AbilityInfo.h"

/// The last reply text of every command, in memory and in one file a command, so that data that rarely changes can
/// come from the cache after the next start. Main thread only.
namespace trelm::JsonManager {

/// Makes the folder, loads the college table and reads the cached files.
void Initialize();

/// The name of a command's entry: the decimal name hash of the command's name.
QString CacheKey(NetworkConfig::NetworkAPIs apiName);

/// The folder of the files, inside the persistent data folder.
QString CacheDirectory();

/// Makes the folder first when it is missing, as after a wipe of the persistent data.
QString GetCacheFilePath(const QString& hashKey);

/// The text of a command's entry, or none.
std::optional<QByteArray> CachedText(NetworkConfig::NetworkAPIs apiName);

/// Replaces what memory holds with the folder's files, as a new run finds them.
void LoadCacheFromFiles();

/// Forgets every entry, in memory and in the folder, so that each command is asked of the gateway again.
void Clear();

/// Writes every entry to its file, each replaced in one step. False, logged, at the first failure.
bool SaveAllCacheToFile();

/// Keeps the record as the player-ability command's cached reply, in its reply envelope.
void SavePlayerAbilityDataToCache(const AbilityInfo& abilityInfo);

/// Reads a command's cached reply. Only a record counts: an error reply, an unreadable text or an envelope without a
/// record is a miss, so that the command goes to the gateway again.
template <typename T>
bool TryLoadFromCache(NetworkConfig::NetworkAPIs apiName, std::shared_ptr<T>& result)
{
    const auto text = CachedText(apiName);
    result =
        text ? ResponseInterpreter::ParseJsonResponseToObject<T>(*text, apiName, {}, "Loaded From Cache") : nullptr;
    if (result)
        result->Init();
    return result != nullptr;
}

} // namespace trelm::JsonManager
