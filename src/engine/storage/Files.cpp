/*
 * Reads and writes whole files, names the app's data and settings folders, and finds compiled-in
 * assets by a path that may lack its extension.
 */
#include "engine/storage/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace engine {

std::optional<QByteArray> files::Read(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (error)
        *error = file.errorString();
    return std::nullopt;
}

bool files::WriteAtomically(const QString& path, QByteArrayView bytes, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. Permissions are narrowed before any
    // bytes go in, and the target is replaced at commit, so a failed write leaves the old file as
    // it was.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

QString paths::PersistentData()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/trelm";
}

QString paths::Configuration()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/trelm";
}

std::optional<QByteArray> resources::Load(const QString& path)
{
    const QFileInfo file(":/assets/" + path);
    if (file.isFile())
        return files::Read(file.filePath());
    // With no exact match, "texts/menu" is looked up as "menu.*" in ":/assets/texts", and the
    // first match is read.
    const QFileInfoList candidates = file.dir().entryInfoList({file.fileName() + ".*"}, QDir::Files);
    return candidates.isEmpty() ? std::nullopt : files::Read(candidates.first().filePath());
}

} // namespace engine
