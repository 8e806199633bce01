#include "engine/widgets/VideoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

// The backend delivers frames on its own thread; only the newest is kept, and made a picture when drawn.
struct VideoPlayer::Frames {
    std::mutex mutex;
    QVideoFrame newest;
    bool isNew = false;
};

namespace {

QUrl ClipUrl(const QString& path)
{
    if (path.startsWith(":/"))
        return QUrl("qrc" + path);
    if (QFileInfo(path).isAbsolute())
        return QUrl::fromLocalFile(path);
    return QUrl("qrc:/assets/" + path);
}

} // namespace

VideoPlayer::VideoPlayer(QQuickItem* parent) : QQuickItem(parent), m_frames(std::make_unique<Frames>())
{
    setFlag(ItemHasContents);
}

VideoPlayer::~VideoPlayer()
{
    // The backend's threads may still hand over a frame until its pipeline is down.
    if (m_sink)
        m_sink->disconnect(this);
    DropPlayer();
}

void VideoPlayer::DropPlayer()
{
    if (m_player)
        Discard(Detach());
}

void VideoPlayer::ReleasePlayer()
{
    // An ended clip has nothing more to give, while its pipeline holds its decoder and a pool of frames (tens of
    // megabytes): the player goes, once it is out of the call that told of the end. The last frame stays shown.
    if (!m_player)
        return;
    QMediaPlayer* player = Detach();
    QMetaObject::invokeMethod(
        player, [player] { Discard(player); }, Qt::QueuedConnection);
}

QMediaPlayer* VideoPlayer::Detach()
{
    m_player->disconnect(this);
    return std::exchange(m_player, nullptr);
}

void VideoPlayer::Discard(QMediaPlayer* player)
{
    // The GStreamer backend, deleted with a clip loaded, hears its decoder's pads go while it is half taken apart, and
    // crashes: the clip is let go first, while the player is whole.
    player->stop();
    player->setSource(QUrl());
    delete player;
}

void VideoPlayer::Prepare(const QString& path)
{
    // A player a clip: the backend may still report on an earlier clip, and only a new player cannot hear it.
    DropPlayer();
    if (!m_sink) {
        m_sink = new QVideoSink(this);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoPlayer::Receive, Qt::DirectConnection);
    }
    ++m_clip;
    m_path = path;
    m_isPrepared = false;
    m_isPlaying = false;
    m_hasEnded = false;
    m_allowance = m_stallSeconds;
    m_isWatched = false;
    m_watchdog.Stop();
    m_player = new QMediaPlayer(this);
    m_player->setVideoOutput(m_sink);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::OnStatus);
    connect(m_player, &QMediaPlayer::durationChanged, this, &VideoPlayer::Watch);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { End(message); });
    Watch();
    m_player->setSource(ClipUrl(path)); // an unreadable resource fails in here, anything else later
}

void VideoPlayer::Play()
{
    if (m_hasEnded) {
        m_hasEnded = false; // nothing is there to play, so this play ends at once
        End(m_path.isEmpty() ? QString("nothing was prepared") : QString("the clip has ended"));
        return;
    }
    m_isPlaying = true;
    m_player->play();
    Watch();
}

void VideoPlayer::Stop()
{
    m_isPlaying = false;
    if (m_player)
        m_player->stop();
    Watch();
}

void VideoPlayer::Clear()
{
    {
        const std::lock_guard lock(m_frames->mutex);
        m_frames->newest = {};
        m_frames->isNew = false;
    }
    m_picture = {};
    update();
}

void VideoPlayer::SetPoster(const QString& path)
{
    if (path == m_posterPath)
        return;
    m_posterPath = path;
    const QUrl url = ClipUrl(path);
    m_poster = path.isEmpty() ? QImage() : QImage(url.scheme() == "qrc" ? ":" + url.path() : url.toLocalFile());
    if (!path.isEmpty() && m_poster.isNull())
        log::Warning("[VideoPlayer] The poster {0} cannot be read", path);
    update();
    Q_EMIT posterChanged();
}

bool VideoPlayer::HasFrame() const
{
    const std::lock_guard lock(m_frames->mutex);
    return m_frames->newest.isValid();
}

void VideoPlayer::OnStatus()
{
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        if (!m_isPrepared && !m_hasEnded) {
            m_isPrepared = true;
            Watch();
            After(this, 0, [this, clip = m_clip] {
                if (clip == m_clip)
                    onPrepared.Raise();
            });
        }
        break;
    case QMediaPlayer::EndOfMedia:
        End({});
        break;
    case QMediaPlayer::InvalidMedia: // reported before the error that says why
        End(m_player->errorString().isEmpty() ? QString("it cannot be read") : m_player->errorString());
        break;
    default:
        break;
    }
}

void VideoPlayer::Watch()
{
    // Frame time that the backend let pass without moving the clip on is taken from the allowance: a stall while
    // loading and one while playing share it, so that stalls cannot add up past it.
    const double now = clock::Time();
    const double position = m_player ? static_cast<double>(m_player->position()) / 1000 : 0;
    if (m_isWatched)
        m_allowance -= std::max(0.0, now - m_watchedSince - std::max(0.0, position - m_watchedFrom));
    m_watchdog.Stop();
    m_isWatched = !m_hasEnded && !(m_isPrepared && !m_isPlaying);
    if (!m_isWatched)
        return;
    m_watchedSince = now;
    m_watchedFrom = position;
    double bound = std::max(0.0, m_allowance);
    if (m_isPrepared)
        bound += static_cast<double>(std::max<qint64>(0, m_player->duration() - m_player->position())) / 1000;
    m_watchdog = After(this, bound, [this] { End("the player stopped answering"); });
}

void VideoPlayer::End(const QString& reason)
{
    if (m_hasEnded)
        return;
    m_hasEnded = true;
    m_isPlaying = false;
    Watch();
    ReleasePlayer();
    if (!reason.isEmpty())
        log::Warning("[VideoPlayer] {0} cannot be played: {1}", m_path.isEmpty() ? QString("a clip") : m_path, reason);
    // Raised a frame later, so that a caller that prepares and then listens still hears it.
    After(this, 0, [this, clip = m_clip] {
        if (clip == m_clip)
            onEnded.Raise();
    });
}

void VideoPlayer::Receive(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return; // the backend sends an empty frame when it stops; the last picture stays until cleared
    {
        const std::lock_guard lock(m_frames->mutex);
        m_frames->newest = frame;
        m_frames->isNew = true;
    }
    QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
}

QSGNode* VideoPlayer::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* backdrop = static_cast<QSGRectangleNode*>(node);
    if (width() <= 0 || height() <= 0) {
        delete backdrop;
        return nullptr;
    }
    if (!backdrop) {
        backdrop = window()->createRectangleNode();
        backdrop->setColor(Qt::black);
    }
    backdrop->setRect(boundingRect());

    {
        const std::lock_guard lock(m_frames->mutex);
        if (m_frames->isNew) {
            m_frames->isNew = false;
            m_picture = m_frames->newest.toImage();
        }
    }
    const QImage& shown = m_picture.isNull() ? m_poster : m_picture;
    auto* picture = static_cast<QSGImageNode*>(backdrop->firstChild());
    if (shown.isNull()) {
        delete picture;
        m_shownKey = 0;
        return backdrop;
    }
    const bool isNewPicture = std::exchange(m_shownKey, shown.cacheKey()) != shown.cacheKey();
    const bool isNewNode = !picture;
    if (isNewNode) {
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
    }
    if (isNewNode || isNewPicture)
        picture->setTexture(window()->createTextureFromImage(shown));
    if (m_crop) {
        // The part of the picture with the box's shape, taken from its middle.
        const QSizeF cut = size().scaled(shown.size(), Qt::KeepAspectRatio);
        picture->setSourceRect(
            QRectF(QPointF((shown.width() - cut.width()) / 2, (shown.height() - cut.height()) / 2), cut));
        picture->setRect(boundingRect());
    } else {
        const QSizeF fitted = QSizeF(shown.size()).scaled(size(), Qt::KeepAspectRatio);
        picture->setSourceRect(QRectF(QPointF(), shown.size()));
        picture->setRect(QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    }
    // Only a node with its texture may join the tree: the software renderer draws what it is given at once.
    if (isNewNode)
        backdrop->appendChildNode(picture);
    return backdrop;
}

} // namespace engine
