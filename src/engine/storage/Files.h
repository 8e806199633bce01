#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole files at once. Safe on any thread.
namespace engine::files {

std::optional<QByteArray> Read(const QString& path, QString* error = nullptr);

/// Replaces the file in one step, making its folder first when that is missing. Only the user can read it.
bool WriteAtomically(const QString& path, QByteArrayView bytes, QString* error = nullptr);

} // namespace engine::files

/// The app's folders, by the XDG conventions.
namespace engine::paths {

/// Holds caches and exports. The app may delete it whole.
QString PersistentData();

/// Holds the settings, which outlive the persistent data.
QString Configuration();

} // namespace engine::paths

/// The files compiled into the program from assets/.
namespace engine::resources {

/// `path` is relative to assets/ and may leave out the file's extension.
std::optional<QByteArray> Load(const QString& path);

} // namespace engine::resources
