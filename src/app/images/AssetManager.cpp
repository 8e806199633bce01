/*
 * Turns picture references into images, looking in memory, then in the PNG cache folder, then on
 * the network, and falls back to the reference's second part when the first yields nothing. One
 * id, hashed from the path, keys the memory cache, the files and the table of unsaved downloads.
 * Decoding for the asynchronous loads runs on pool threads, and the job each one returns fills the
 * cache. Downloads reach the disk when SaveCachedFilesToDisk is called. Initialize comes first, as
 * it sets the decoding size and makes the folder. Team crests and colours are answered from
 * TeamTable.
 */
#include "app/images/AssetManager.h"

#include "app/images/CardImageUrl.h"
#include "app/images/PictureCache.h"
#include "shell/utility/ConstantData.h"

#include "engine/app/Application.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "gateway/protocol/EncryptionUtil.h"
#include "gateway/remote/Telemetry.h"
#include "ui/theme/TeamTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QQuickWindow>

#include <cmath>
#include <memory>

namespace trelm::AssetManager {

namespace {

constexpr auto kServerMarker = "$_VELK_GS_CDN_$";
// Unlike the server marker, this prefix stays in the path and so takes part in the cache id.
constexpr auto kSwapPrefix = "kqimage:";
/// A card picture is a few hundred kilobytes; a larger answer, compressed or not, is refused as it arrives, and one
/// that takes longer than this is given up.
constexpr qsizetype kMaxPictureBytes = 8 << 20;
constexpr int kMaxPictureSeconds = 120;

PictureCache cache;
/// The PNG files of the pictures downloaded since the last save, shared with the cache.
QHash<qint64, QByteArray> cacheNotSavedToDisk;

/// Owns the downloads, which outlive every view that asked for them.
const QObject& Downloads()
{
    static const QObject owner;
    return owner;
}

const TeamTable::TeamLook* FindTeam(qint64 teamId)
{
    for (const TeamTable::TeamLook& team : TeamTable::Teams())
        if (team.id == teamId)
            return &team;
    return nullptr;
}

const TeamTable::TeamLook* FindTeamWithLogo(qint64 teamId)
{
    const TeamTable::TeamLook* team = FindTeam(teamId);
    return team && !team->crest.isEmpty() ? team : nullptr;
}

/// The parts of a reference by their role; the first part wins a role that both could fill.
struct ReferenceParts {
    // A null string, not an empty one, means that the reference has no such part.
    QString serverPath;
    QString swap;
};

ReferenceParts SplitReference(const QString& reference)
{
    ReferenceParts parts;
    // "$_VELK_GS_CDN_$cards/7.png|kqimage:7" gives the server path "cards/7.png" and the swap
    // "kqimage:7". Only the first bar splits, and a piece with neither prefix is dropped.
    const qsizetype bar = reference.indexOf('|');
    const QStringList pieces =
        bar < 0 ? QStringList{reference} : QStringList{reference.left(bar), reference.mid(bar + 1)};
    for (const QString& piece : pieces) {
        if (piece.startsWith(kServerMarker) && parts.serverPath.isNull())
            parts.serverPath = QString(piece).remove(kServerMarker);
        else if (piece.startsWith(kSwapPrefix) && parts.swap.isNull())
            parts.swap = piece;
    }
    return parts;
}

void ReportFailure(const QString& address, const QString& why, qint64 cardID, const QString& type)
{
    engine::log::Error("[AssetManager] Failed to download texture: {0} - {1}", address, why);
    Telemetry::SendCDNImageErrorEvent(address, cardID, type);
}

/// A picture decoded from its file or download, with the PNG file that the cache keeps of it.
struct Decoded {
    QImage image;
    QByteArray png;
};

/// The picture at the largest size it is shown at, and its whole PNG file.
Decoded Decode(const QByteArray& bytes, QSize largest)
{
    // The bytes are first tried as they are; if that gives no PNG, Qt decodes them and the result
    // is encoded as one. Input that cannot be decoded leaves both fields empty, so callers need to
    // test the image alone.
    Decoded decoded{{}, PngOf(bytes, {})};
    if (decoded.png.isEmpty())
        decoded.png = PngOf({}, QImage::fromData(bytes));
    if (!decoded.png.isEmpty())
        decoded.image = DecodeAtMost(decoded.png, largest);
    if (decoded.image.isNull())
        decoded.png.clear();
    // A download's body grew as it came and has room to spare; the cache keeps its bytes for the whole run.
    decoded.png.squeeze();
    return decoded;
}

/// The largest a card picture is shown at, in canvas units: the card of the detail screen and of the bid window.
constexpr QSizeF kLargestCard{420, 588};

/// Decodes pictures at the largest size the window shows them at, and again when the window changes.
void FollowWindow()
{
    if (!engine::Application::Exists())
        return;
    engine::Application& application = engine::Application::Get();
    QQuickWindow* window = &application.Window();
    const auto follow = [&application, window] {
        // Canvas units to device pixels: at a scale of 1.5 and a pixel ratio of 2, the 420 by 588
        // card becomes 1260 by 1764. Rounding up keeps the bound from falling below the shown
        // size.
        const double pixels = application.Scale() * window->effectiveDevicePixelRatio();
        const QSizeF shown = kLargestCard * pixels;
        cache.SetLargestSize(QSize(int(std::ceil(shown.width())), int(std::ceil(shown.height()))));
    };
    follow();
    static QPointer<QQuickWindow> followed;
    // Initialize may run again for the same window, which must not be connected twice. The
    // QPointer turns null when the window is destroyed, so a later one is followed even at the
    // same address.
    if (followed == window)
        return;
    followed = window;
    // After the canvas has taken the new size: it connected first.
    QObject::connect(window, &QWindow::widthChanged, &Downloads(), follow);
    QObject::connect(window, &QWindow::heightChanged, &Downloads(), follow);
}

/// Decodes the cache file on a pool thread; `done` gets a null image for a missing or undecodable file.
void ReadCacheFileInBackground(qint64 id, std::function<void(const Decoded&)> done)
{
    const QString path = GetCacheFilePath(id);
    // The largest size is read here, before the work moves to the pool, so that the pool thread
    // never touches the cache.
    engine::jobs::RunInBackground([path, largest = cache.LargestSize(), done = std::move(done)]() -> engine::jobs::Job {
        const std::optional<QByteArray> bytes = engine::files::Read(path);
        Decoded decoded = bytes ? Decode(*bytes, largest) : Decoded();
        return [decoded = std::move(decoded), done] { done(decoded); };
    });
}

void WritePng(qint64 cacheID, const QByteArray& png)
{
    // This text is logged when there is no PNG, as the write is then skipped and cannot set its
    // own error.
    QString error = "the picture cannot be encoded";
    if (png.isEmpty() || !engine::files::WriteAtomically(GetCacheFilePath(cacheID), png, &error))
        engine::log::Error("[AssetManager] Failed to save texture to cache: {0}", error);
}

/// One part of a reference, from memory, the cache file or the network, in that order.
void LoadPart(const QString& path, qint64 cardID, const QString& type, std::function<void(const QImage&)> done)
{
    const qint64 id = GetCacheID(path);
    // On a hit `done` runs before this function returns; on the other paths that depend on a file
    // or an answer it runs later. Callers must cope with both.
    if (cache.Contains(id)) {
        engine::log::Info("[AssetManager] Loaded texture from cache: {0}", path);
        done(cache.Find(id));
        return;
    }
    if (!QFileInfo::exists(GetCacheFilePath(id))) {
        DownloadAndCacheTextureAsync(path, cardID, type, std::move(done));
        return;
    }
    // `done` is copied, not moved, because either the image or the replacement download may need
    // it.
    ReadCacheFileInBackground(id, [id, path, cardID, type, done](const Decoded& decoded) {
        if (decoded.image.isNull()) {
            engine::log::Warning("[AssetManager] Unreadable cache file, downloading again: {0}", path);
            // The download uses the same path and so the same id: its PNG replaces the unreadable
            // file at the next save.
            DownloadAndCacheTextureAsync(path, cardID, type, done);
            return;
        }
        const QImage image = cache.Insert(id, decoded.png, decoded.image);
        engine::log::Info("[AssetManager] Loaded texture from cache: {0}", path);
        done(image);
    });
}

} // namespace

void Initialize()
{
    cache.Clear();
    cacheNotSavedToDisk.clear();
    // The decoding size must be known before the first picture is loaded, since each decode takes
    // it from the cache.
    FollowWindow();
    QDir().mkpath(ConstantData::ImageCachePath());
    InitializeTeamImages();
}

void ClearCache()
{
    // Images already handed out stay valid, as a QImage shares its pixels by reference count.
    cache.Clear();
    cacheNotSavedToDisk.clear();
    // Made again by the next picture that is written.
    QDir(ConstantData::ImageCachePath()).removeRecursively();
}

void InitializeTeamImages()
{
    if (TeamTable::Teams().empty())
        engine::log::Error("Team Image Data not found or empty.");
}

QString GetTeamImage(qint64 teamId)
{
    const TeamTable::TeamLook* team = FindTeam(teamId);
    return team ? team->crest : QString();
}

QColor GetTeamColor(qint64 teamId)
{
    // A team without a crest counts as unknown here and in the gradient, so its own colours are
    // not used.
    const TeamTable::TeamLook* team = FindTeamWithLogo(teamId);
    return team ? team->primary : QColor(Qt::white);
}

void GetTeamGradientColor(qint64 teamId, QColor& gradientLeft, QColor& gradientRight)
{
    const TeamTable::TeamLook* team = FindTeamWithLogo(teamId);
    if (!team) {
        GetNoTeamGradientColor(gradientLeft, gradientRight);
        return;
    }
    gradientLeft = team->primary;
    gradientRight = team->secondary;
}

void GetNoTeamGradientColor(QColor& gradientLeft, QColor& gradientRight)
{
    gradientLeft = TeamTable::NoTeam().primary;
    gradientRight = TeamTable::NoTeam().secondary;
}

QString GetFranchiseNoTeamIcon()
{
    return TeamTable::NoTeam().crest;
}

void LoadTextureAsyncViaCDN(const QString& imagePath, qint64 cardID, const QString& type,
                            TextureLoadedDelegate onComplete)
{
    // A failure arrives as a null image with the same card id, so a caller waiting for the answer
    // is still told.
    const auto complete = [onComplete, cardID](const QImage& texture) {
        if (onComplete)
            onComplete(texture, cardID);
    };
    if (imagePath.isEmpty()) {
        engine::log::Error("[AssetManager] Relative path is null or empty. Type: {0}, CardID: {1}", type, cardID);
        complete({});
        return;
    }
    const ReferenceParts parts = SplitReference(imagePath);
    // Serves as the server part's completion: an image passes straight through, while a null one,
    // as after an HTTP 404, moves on to the swap part.
    const auto trySwap = [parts, cardID, type, complete](const QImage& fromServer) {
        if (!fromServer.isNull()) {
            complete(fromServer);
            return;
        }
        if (parts.swap.isNull()) {
            engine::log::Error("[AssetManager] No valid CDN or Swap Image path found.");
            complete({});
            return;
        }
        LoadPart(parts.swap, cardID, type, complete);
    };
    // Without a server part, a null image stands in for a failed one and leads directly to the
    // swap.
    if (parts.serverPath.isNull())
        trySwap({});
    else
        LoadPart(parts.serverPath, cardID, type, trySwap);
}

// The strings are taken by value because the coroutine outlives the call's arguments. `texture` is
// a reference and must live until the routine has ended.
engine::Routine LoadTextureCoroutineViaCDN(QString cdnPath, qint64 cardID, QString type, QImage& texture)
{
    // Shared with the callback, which may still come after a stopped routine has lost its frame.
    // The optional tells "no answer yet" from "answered with a null image", so a failed load ends
    // the wait too.
    const auto result = std::make_shared<std::optional<QImage>>();
    LoadTextureAsyncViaCDN(cdnPath, cardID, type, [result](const QImage& image, qint64) { *result = image; });
    const auto loaded = [result] { return result->has_value(); };
    co_await engine::Until(loaded);
    texture = **result;
}

// Looks in memory alone, server part first as in loading; it reads no file and starts no download.
QImage GetLoadedTexture(const QString& imagePath)
{
    const ReferenceParts parts = SplitReference(imagePath);
    for (const QString& part : {parts.serverPath, parts.swap}) {
        if (!part.isNull() && cache.Contains(GetCacheID(part)))
            return cache.Find(GetCacheID(part));
    }
    return {};
}

void DownloadAndCacheTextureAsync(const QString& imagePath, qint64 cardID, const QString& type,
                                  std::function<void(const QImage&)> onComplete)
{
    // The id comes from the path, not from the address, so that LoadPart finds the picture under
    // the key it looks up.
    const qint64 id = GetCacheID(imagePath);
    const QString address = Utility::GetCardImageUrl(imagePath, "", false);
    if (address.isEmpty()) {
        ReportFailure(address, "no download address", cardID, type);
        onComplete({});
        return;
    }
    engine::http::Request request;
    request.url = address;
    request.maxBodyBytes = kMaxPictureBytes;
    request.totalSeconds = kMaxPictureSeconds;
    // The request belongs to the lasting owner, not to the caller, so `onComplete` must be fit to
    // run after the view that asked has gone.
    engine::http::Send(
        &Downloads(), request, [id, address, cardID, type, onComplete](const engine::http::Response& response) {
            if (!response.Succeeded() || response.status < 200 || response.status > 299) {
                // An answer with a bad status may carry no error text; a 404 is then reported as
                // "HTTP 404".
                const QString why =
                    response.error.isEmpty() ? engine::Format("HTTP {0}", response.status) : response.error;
                ReportFailure(address, why, cardID, type);
                onComplete({});
                return;
            }
            engine::jobs::RunInBackground(
                [=, largest = cache.LargestSize(), body = response.body]() -> engine::jobs::Job {
                    Decoded decoded = Decode(body, largest);
                    return [=, decoded = std::move(decoded)] {
                        if (decoded.image.isNull()) {
                            ReportFailure(address, "the picture cannot be decoded", cardID, type);
                            onComplete({});
                            return;
                        }
                        const QImage image = cache.Insert(id, decoded.png, decoded.image);
                        // Held until the next save; a repeated download of the same id replaces
                        // the entry.
                        cacheNotSavedToDisk.insert(id, decoded.png);
                        onComplete(image);
                    };
                });
        });
}

QImage GetFileFromCache(const QString& relativePath)
{
    const qint64 id = GetCacheID(relativePath);
    if (cache.Contains(id))
        return cache.Find(id);
    // Reads and decodes on the calling thread, so the caller waits for it. A missing or
    // undecodable file gives a null image, with no download.
    const std::optional<QByteArray> bytes = engine::files::Read(GetCacheFilePath(id));
    if (!bytes)
        return {};
    const Decoded decoded = Decode(*bytes, cache.LargestSize());
    return decoded.image.isNull() ? QImage() : cache.Insert(id, decoded.png, decoded.image);
}

void SaveCachedFilesToDisk()
{
    for (auto entry = cacheNotSavedToDisk.cbegin(); entry != cacheNotSavedToDisk.cend(); ++entry)
        WritePng(entry.key(), entry.value());
    cacheNotSavedToDisk.clear();
}

// Writes the file alone; the memory cache does not learn of the picture.
void SaveFileToCache(qint64 cacheID, const QImage& texture)
{
    if (texture.isNull()) {
        engine::log::Error("[AssetManager] Attempted to save a null texture to cache.");
        return;
    }
    WritePng(cacheID, PngOf({}, texture));
}

qint64 GetCacheID(const QString& relativePath)
{
    QString name = relativePath;
    // "kqimage:7" is hashed as "kqimage_7", and each backslash becomes two dollar signs. Changing
    // these replacements changes the ids, and files already saved under the old ones are no longer
    // found.
    name.replace(':', '_').replace('\\', "$$");
    return EncryptionUtil::GetMD5NameHash(name);
}

QString GetCacheFilePath(qint64 cacheID)
{
    return QDir(ConstantData::ImageCachePath()).filePath(QString::number(cacheID) + ".png");
}

QString GetCacheFilePath(const QString& relativePath)
{
    return GetCacheFilePath(GetCacheID(relativePath));
}

} // namespace trelm::AssetManager
