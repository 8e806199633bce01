#include "gateway/protocol/JsonManager.h"

#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "gateway/protocol/EncryptionUtil.h"
#include "records/cardteam/College.h"

#include <QDir>

#include <map>

namespace trelm {

namespace {

std::map<QString, QByteArray>& MemoryCache()
{
    static std::map<QString, QByteArray> memoryCache;
    return memoryCache;
}

} // namespace

void JsonManager::Initialize()
{
    QDir().mkpath(CacheDirectory());
    LoadCollegeData();
    LoadCacheFromFiles();
}

QString JsonManager::CacheKey(NetworkConfig::NetworkAPIs apiName)
{
    return QString::number(EncryptionUtil::GetMD5NameHash(engine::EnumName(apiName)));
}

QString JsonManager::CacheDirectory()
{
    return engine::paths::PersistentData() + "/JsonCache";
}

QString JsonManager::GetCacheFilePath(const QString& hashKey)
{
    QDir().mkpath(CacheDirectory());
    return CacheDirectory() + "/" + hashKey + ".json";
}

void JsonManager::SavePlayerAbilityDataToCache(const AbilityInfo& abilityInfo)
{
    const Response<AbilityInfo> reply{
        .responseInfo = ResponseInfo<AbilityInfo>{.Value = std::make_shared<AbilityInfo>(abilityInfo)}};
    SaveToCache(NetworkConfig::NetworkAPIs::getPlayerAbilityData, engine::json::Write(reply), {}, {});
}

void JsonManager::SaveToCache(NetworkConfig::NetworkAPIs apiName, const QByteArray& resultJson, const QByteArray&,
                              const QString&)
{
    MemoryCache()[CacheKey(apiName)] = resultJson;
}

std::optional<QByteArray> JsonManager::CachedText(NetworkConfig::NetworkAPIs apiName)
{
    const auto found = MemoryCache().find(CacheKey(apiName));
    return found != MemoryCache().end() ? std::optional(found->second) : std::nullopt;
}

void JsonManager::LoadCacheFromFiles()
{
    auto& memoryCache = MemoryCache();
    memoryCache.clear();
    const QDir folder(CacheDirectory());
    for (const QFileInfo& file : folder.entryInfoList({"*.json"}, QDir::Files | QDir::Hidden)) {
        QString error;
        const auto text = engine::files::Read(file.filePath(), &error);
        if (!text) {
            engine::log::Warning("Failed to load cached file: {0} - {1}", file.filePath(), error);
            continue;
        }
        // The key is all before the last ".json", so ".json" alone has none.
        const QString key = file.fileName().chopped(5);
        if (!key.isEmpty())
            memoryCache[key] = *text;
        engine::log::Info("Loaded cache file: {0} with hash key: {1}", file.filePath(), key);
    }
}

void JsonManager::Clear()
{
    MemoryCache().clear();
    if (!QDir(CacheDirectory()).removeRecursively())
        engine::log::Warning("Failed to clear the cache folder: could not remove {0}", CacheDirectory());
}

bool JsonManager::SaveAllCacheToFile()
{
    for (const auto& [key, text] : MemoryCache()) {
        QString error;
        if (!engine::files::WriteAtomically(GetCacheFilePath(key), text, &error)) {
            engine::log::Error("Failed to save cache data to files: {0}", error);
            return false;
        }
    }
    engine::log::Info("All cache data saved to files.");
    return true;
}

} // namespace trelm
