// The media backend's side of a clip: Qt Multimedia, loaded with the first clip.
#include "engine/widgets/ClipPipeline.h"

#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <glib-object.h>

#include <dlfcn.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

/// How many decoded frames may wait in each queue between the decoder and the video sink. The backend's queues there
/// hold up to a second of them by default, and the decoder's pool grows to match, to some forty frames; a few keep
/// the decoder ahead of the sink. The pipelines are given no audio output, so their queues carry only pictures.
constexpr guint kQueuedFrames = 4;

void (*g_queueConstructed)(GObject*) = nullptr;

void ConstructQueue(GObject* queue)
{
    if (g_queueConstructed)
        g_queueConstructed(queue);
    g_object_set(queue, "max-size-buffers", kQueuedFrames, nullptr);
}

/// Bounds the backend's queues for every sink and player made from now on.
void BoundQueues()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // A sink sets the backend up, so that its queue element can be loaded to find its class. The backend's
        // plugin loaded the library privately: it is found by its name.
        const QVideoSink setUp;
        void* library = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        using MakeElement = gpointer (*)(const gchar*, const gchar*);
        const auto make = reinterpret_cast<MakeElement>(library ? dlsym(library, "gst_element_factory_make") : nullptr);
        gpointer probe = make ? make("queue", nullptr) : nullptr;
        if (!probe)
            return;
        auto* queueClass = G_OBJECT_CLASS(g_type_class_ref(G_OBJECT_TYPE(probe)));
        g_queueConstructed = queueClass->constructed;
        queueClass->constructed = &ConstructQueue;
        g_object_unref(probe);
    });
}

/// Made before the sink and the player, so that their queues are bounded as they are made.
struct BoundedQueues {
    BoundedQueues() { BoundQueues(); }
};

class MediaPipeline final : public ClipPipeline {
public:
    explicit MediaPipeline(Handlers handlers) : m_handlers(std::move(handlers))
    {
        m_player.setVideoOutput(&m_sink);
        QObject::connect(
            &m_sink, &QVideoSink::videoFrameChanged, &m_sink,
            [this](const QVideoFrame& frame) {
                // The backend sends an empty frame when it stops; the last picture stays with the caller.
                if (!frame.isValid())
                    return;
                const std::lock_guard lock(m_frameMutex);
                if (m_handlers.frame)
                    m_handlers.frame(frame.toImage(), frame.startTime());
            },
            Qt::DirectConnection);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player, [this] { OnStatus(); });
        QObject::connect(&m_player, &QMediaPlayer::durationChanged, &m_player,
                         [this] { Call(m_handlers.durationChanged); });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error, const QString& message) { Fail(message); });
    }

    ~MediaPipeline() override
    {
        Silence();
        // The GStreamer backend, deleted with a clip loaded, hears its decoder's pads go while it is half taken
        // apart, and crashes: the clip is let go first, while the player is whole.
        m_player.stop();
        m_player.setSource(QUrl());
    }

    void Load(const QUrl& url) override { m_player.setSource(url); }
    void Play() override { m_player.play(); }
    void Stop() override { m_player.stop(); }

    void Silence() override
    {
        m_isSilent = true;
        const std::lock_guard lock(m_frameMutex);
        m_handlers.frame = nullptr;
    }

    double Position() const override { return static_cast<double>(m_player.position()) / 1000; }
    double Duration() const override { return static_cast<double>(m_player.duration()) / 1000; }

private:
    void OnStatus()
    {
        switch (m_player.mediaStatus()) {
        case QMediaPlayer::LoadedMedia:
            Call(m_handlers.loaded);
            break;
        case QMediaPlayer::EndOfMedia:
            Call(m_handlers.ended);
            break;
        case QMediaPlayer::InvalidMedia: // reported before the error that says why
            Fail(m_player.errorString().isEmpty() ? QString("it cannot be read") : m_player.errorString());
            break;
        default:
            break;
        }
    }

    void Call(const std::function<void()>& handler) const
    {
        if (!m_isSilent && handler)
            handler();
    }

    void Fail(const QString& reason) const
    {
        if (!m_isSilent && m_handlers.failed)
            m_handlers.failed(reason);
    }

    Handlers m_handlers;
    bool m_isSilent = false;
    std::mutex m_frameMutex;
    BoundedQueues m_boundedQueues;
    QVideoSink m_sink;
    QMediaPlayer m_player;
};

} // namespace
} // namespace engine

extern "C" Q_DECL_EXPORT engine::ClipPipeline* trelm_MakeClipPipeline(engine::ClipPipeline::Handlers* handlers)
{
    return new engine::MediaPipeline(std::move(*handlers));
}
