#pragma once

#include <QString>

/// The key-value store. Every change is saved at once; a file that cannot be read gives the defaults.
namespace engine::settings {

int GetInt(const QString& key, int fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});
void SetInt(const QString& key, int value);
void SetString(const QString& key, const QString& value);
bool HasKey(const QString& key);
void DeleteKey(const QString& key);
void DeleteAll();

/// Forgets what is in memory, so that the next call reads the file as a new run would.
void Reload();

} // namespace engine::settings
