#pragma once

#include "engine/core/Routine.h"

#include <QColor>
#include <QImage>

#include <functional>

/// Team crests and colours from the app's assets, and card pictures from the content servers, cached in memory and on
/// disk. Main thread only; pictures from disk and the network are decoded elsewhere, while one kept in memory as its
/// bytes alone is decoded again in the call that asks for it. A null image is "none".
namespace trelm::AssetManager {

/// Empties the memory cache and loads the team images.
void Initialize();
void InitializeTeamImages();
/// Forgets every card picture, in memory and on disk, as when the content changed.
void ClearCache();

/// A path for `Picture::SetSource`; empty for an unknown team.
QString GetTeamImage(qint64 teamId);
/// White for an unknown team.
QColor GetTeamColor(qint64 teamId);
/// The no-team colours for an unknown team.
void GetTeamGradientColor(qint64 teamId, QColor& gradientLeft, QColor& gradientRight);
void GetNoTeamGradientColor(QColor& gradientLeft, QColor& gradientRight);
QString GetFranchiseNoTeamIcon();

using TextureLoadedDelegate = std::function<void(const QImage& texture, qint64 cardID)>;

/// Loads the picture of an image reference: by its content-server path, or failing that by its swap reference.
/// `onComplete` runs exactly once, inside this call when the picture is in memory; guard it with its owner.
/// `type` names the calling view in logs and in the failure event.
void LoadTextureAsyncViaCDN(const QString& imagePath, qint64 cardID, const QString& type,
                            TextureLoadedDelegate onComplete);
/// The same for a routine to await; the picture is put into `texture`.
engine::Routine LoadTextureCoroutineViaCDN(QString cdnPath, qint64 cardID, QString type, QImage& texture);

/// The picture of a reference as it was loaded in this run, from memory alone: by its content-server path, or failing
/// that by its swap reference; none when neither was loaded.
QImage GetLoadedTexture(const QString& imagePath);

/// Downloads one part of a reference, whatever the caches hold.
void DownloadAndCacheTextureAsync(const QString& imagePath, qint64 cardID, const QString& type,
                                  std::function<void(const QImage&)> onComplete);

/// From memory, or else from the cache file, which it decodes before it returns.
QImage GetFileFromCache(const QString& relativePath);
/// Writes the pictures downloaded since the last save.
void SaveCachedFilesToDisk();
void SaveFileToCache(qint64 cacheID, const QImage& texture);

qint64 GetCacheID(const QString& relativePath);
QString GetCacheFilePath(qint64 cacheID);
QString GetCacheFilePath(const QString& relativePath);

} // namespace trelm::AssetManager
