#include "engine/widgets/VideoPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <QFileInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// The backend delivers frames on its own thread; only the newest is kept, with the start times of those delivered
// so far. A frame counts once, however often the backend hands it over.
struct VideoPlayer::Frames {
    std::mutex mutex;
    QImage newest;
    bool isNew = false;
    std::vector<qint64> starts;
};

namespace {

/// The frames that a clip of that length holds, from the start times (in microseconds) of those delivered: a gap of
/// more than the clip's shortest step between two of them, or before the first or after the last, stands for frames
/// that the backend dropped.
int FramesOf(const std::vector<qint64>& starts, double duration)
{
    qint64 step = 0;
    for (size_t i = 1; i < starts.size(); ++i) {
        if (const qint64 gap = starts[i] - starts[i - 1]; gap > 0 && (step == 0 || gap < step))
            step = gap;
    }
    const auto count = static_cast<int>(starts.size());
    if (step == 0)
        return count;
    const auto steps = [step](qint64 span) {
        return std::max(0, static_cast<int>(std::lround(double(span) / double(step))));
    };
    int frames = count + steps(starts.front()) + steps(std::llround(duration * 1e6) - starts.back());
    for (size_t i = 1; i < starts.size(); ++i)
        frames += std::max(0, steps(starts[i] - starts[i - 1]) - 1);
    return frames;
}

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
    DropPlayer();
    if (m_holdsClock)
        clock::ReleaseRealTime();
}

void VideoPlayer::DropPlayer()
{
    m_player.reset();
}

void VideoPlayer::ReleasePlayer()
{
    // An ended clip has nothing more to give, while its pipeline holds its decoder and a pool of frames: the
    // pipeline goes, once it is out of the call that told of the end. The last frame stays shown.
    if (!m_player)
        return;
    m_player->Silence();
    QMetaObject::invokeMethod(
        this, [player = m_player.release()] { ClipPipelineDeleter()(player); }, Qt::QueuedConnection);
}

void VideoPlayer::Prepare(const QString& path)
{
    // A pipeline a clip: the backend may still report on an earlier clip, and only a new pipeline cannot hear it.
    DropPlayer();
    ++m_clip;
    m_path = path;
    m_isPrepared = false;
    m_isPlaying = false;
    m_hasEnded = false;
    m_allowance = m_stallSeconds;
    m_isWatched = false;
    m_watchdog.Stop();
    {
        const std::lock_guard lock(m_frames->mutex);
        m_frames->starts.clear();
    }
    m_clipFrames = 0;
    LoadPoster();
    ClipPipeline::Handlers handlers;
    handlers.loaded = [this] { OnLoaded(); };
    handlers.ended = [this] { End({}); };
    handlers.failed = [this](const QString& reason) { End(reason); };
    handlers.durationChanged = [this] { Watch(); };
    handlers.frame = [this](const QImage& frame, qint64 startMicroseconds) {
        {
            const std::lock_guard lock(m_frames->mutex);
            m_frames->newest = frame;
            m_frames->isNew = true;
            if (m_frames->starts.empty() || m_frames->starts.back() != startMicroseconds)
                m_frames->starts.push_back(startMicroseconds);
        }
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
    };
    QString error;
    m_player = MakeClipPipeline(std::move(handlers), error);
    if (!m_player) {
        End(error);
        return;
    }
    Watch();
    m_player->Load(ClipUrl(path));
}

void VideoPlayer::Play()
{
    if (m_hasEnded) {
        m_hasEnded = false; // nothing is there to play, so this play ends at once
        End(m_path.isEmpty() ? QString("nothing was prepared") : QString("the clip has ended"));
        return;
    }
    m_isPlaying = true;
    m_player->Play();
    Watch();
}

void VideoPlayer::Stop()
{
    m_isPlaying = false;
    if (m_player)
        m_player->Stop();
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
    m_poster = {};
    if (!m_hasEnded)
        LoadPoster();
    update();
    Q_EMIT posterChanged();
}

void VideoPlayer::LoadPoster()
{
    if (m_posterPath.isEmpty() || !m_poster.isNull())
        return;
    const QUrl url = ClipUrl(m_posterPath);
    m_poster = QImage(url.scheme() == "qrc" ? ":" + url.path() : url.toLocalFile());
    if (m_poster.isNull())
        log::Warning("[VideoPlayer] The poster {0} cannot be read", m_posterPath);
    update();
}

bool VideoPlayer::HasFrame() const
{
    const std::lock_guard lock(m_frames->mutex);
    return !m_frames->newest.isNull();
}

int VideoPlayer::FramesShown() const
{
    const std::lock_guard lock(m_frames->mutex);
    return static_cast<int>(m_frames->starts.size());
}

void VideoPlayer::CountClipFrames(double duration)
{
    const std::lock_guard lock(m_frames->mutex);
    m_clipFrames = FramesOf(m_frames->starts, duration);
}

void VideoPlayer::OnLoaded()
{
    if (m_isPrepared || m_hasEnded)
        return;
    m_isPrepared = true;
    Watch();
    After(this, 0, [this, clip = m_clip] {
        if (clip == m_clip)
            onPrepared.Raise();
    });
}

void VideoPlayer::Watch()
{
    // Frame time that the backend let pass without moving the clip on is taken from the allowance: a stall while
    // loading and one while playing share it, so that stalls cannot add up past it.
    const double now = clock::Time();
    const double position = m_player ? m_player->Position() : 0;
    if (m_isWatched)
        m_allowance -= std::max(0.0, now - m_watchedSince - std::max(0.0, position - m_watchedFrom));
    m_watchdog.Stop();
    m_isWatched = !m_hasEnded && !(m_isPrepared && !m_isPlaying);
    if (m_isWatched != m_holdsClock) {
        m_holdsClock = m_isWatched;
        m_holdsClock ? clock::HoldToRealTime() : clock::ReleaseRealTime();
    }
    if (!m_isWatched)
        return;
    m_watchedSince = now;
    m_watchedFrom = position;
    double bound = std::max(0.0, m_allowance);
    if (m_isPrepared)
        bound += std::max(0.0, m_player->Duration() - m_player->Position());
    m_watchdog = After(this, bound, [this] { End("the player stopped answering"); });
}

void VideoPlayer::End(const QString& reason)
{
    if (m_hasEnded)
        return;
    m_hasEnded = true;
    m_isPlaying = false;
    Watch();
    CountClipFrames(m_player ? m_player->Duration() : 0);
    ReleasePlayer();
    m_poster = {}; // read again for the next clip
    update();
    if (!reason.isEmpty())
        log::Warning("[VideoPlayer] {0} cannot be played: {1}", m_path.isEmpty() ? QString("a clip") : m_path, reason);
    else
        log::Info("[VideoPlayer] {0} played {1} of its {2} frames", m_path, FramesShown(), m_clipFrames);
    // Raised a frame later, so that a caller that prepares and then listens still hears it.
    After(this, 0, [this, clip = m_clip] {
        if (clip == m_clip)
            onEnded.Raise();
    });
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
            m_picture = m_frames->newest;
            // The clip's own frames show from now on: its still has done its work.
            m_poster = {};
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
