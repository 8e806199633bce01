/*
 * Keeps settings as a map of strings in memory, filled from a JSON file on first access. Reads are
 * answered from the map; a change updates it and then rewrites the whole file.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"

namespace engine::settings {
namespace {

using Values = OrderedMap<QString, QString>;

// Empty means not read yet, unlike a map without keys, which counts as loaded.
std::optional<Values> loaded;

QString FilePath()
{
    return paths::Configuration() + "/settings.json";
}

Values& Store()
{
    if (!loaded)
        loaded = json::Parse<Values>(files::Read(FilePath()).value_or("")).value_or(Values());
    return *loaded;
}

void Save()
{
    // A failed save is logged, and the new value stays in memory.
    QString error;
    if (!files::WriteAtomically(FilePath(), json::Write(Store(), json::Layout::Indented), &error))
        log::Error("[Settings] Could not save {0}: {1}", FilePath(), error);
}

} // namespace

int GetInt(const QString& key, int fallback)
{
    // A stored "12" gives 12; "abc" or a missing key fails the conversion and gives the fallback.
    bool isNumber = false;
    const int value = GetString(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

QString GetString(const QString& key, const QString& fallback)
{
    return Store().ValueOr(key, fallback);
}

void SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

void SetString(const QString& key, const QString& value)
{
    // An equal value returns early, sparing a file write.
    if (const QString* stored = Store().Find(key); stored && *stored == value)
        return;
    Store()[key] = value;
    Save();
}

bool HasKey(const QString& key)
{
    return Store().contains(key);
}

void DeleteKey(const QString& key)
{
    if (!HasKey(key))
        return;
    Store().erase(key);
    Save();
}

void DeleteAll()
{
    Store().clear();
    Save();
}

void Reload()
{
    loaded.reset();
}

} // namespace engine::settings
