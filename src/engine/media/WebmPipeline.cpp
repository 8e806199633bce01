// The media backend's side of a clip: a WebM file's VP8 or VP9 track, decoded by libvpx on a thread of its own and
// handed over frame by frame at the times the file gives them, in real time.
#include "engine/media/VpxDecoder.h"
#include "engine/media/WebmClip.h"
#include "engine/widgets/ClipPipeline.h"

#include <QFile>
#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

class WebmPipeline final : public ClipPipeline {
public:
    explicit WebmPipeline(Handlers handlers) : m_handlers(std::move(handlers)) {}

    ~WebmPipeline() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isQuitting = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Load(const QUrl& url) override
    {
        QFile file(url.scheme() == "qrc" ? ":" + url.path() : url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            Post([this, reason = file.errorString()] { Fail(reason); });
            return;
        }
        m_file = file.readAll();
        QString error;
        auto clip = ReadWebm(m_file, error);
        if (!clip) {
            Post([this, error] { Fail(error); });
            return;
        }
        m_clip = std::move(*clip);
        m_thread = std::thread([this] { Run(); });
    }

    void Play() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isPlaying = true;
        }
        m_wake.notify_all();
    }

    void Stop() override
    {
        const std::lock_guard lock(m_mutex);
        m_isPlaying = false;
    }

    void Silence() override
    {
        m_isSilent = true;
        const std::lock_guard lock(m_frameMutex);
        m_handlers.frame = nullptr;
    }

    double Position() const override { return static_cast<double>(m_position.load()) / 1e6; }
    double Duration() const override { return static_cast<double>(m_clip.DurationMicroseconds()) / 1e6; }

private:
    /// Runs a handler on the main thread, unless the pipeline has gone by then.
    template <typename Call>
    void Post(Call call)
    {
        QMetaObject::invokeMethod(&m_context, std::move(call), Qt::QueuedConnection);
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

    /// Waits until the clip plays and the time has come; false when the pipeline goes meanwhile.
    bool WaitToShow(Clock::time_point& due)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_isQuitting)
                return false;
            if (!m_isPlaying) {
                m_wake.wait(lock);
                // After a stop the next frame shows as soon as play resumes.
                due = Clock::time_point::min();
                continue;
            }
            if (Clock::now() >= due)
                return true;
            m_wake.wait_until(lock, due);
        }
    }

    void Show(const QImage& picture, qint64 startMicroseconds)
    {
        m_position = startMicroseconds;
        const std::lock_guard lock(m_frameMutex);
        if (m_handlers.frame)
            m_handlers.frame(picture, startMicroseconds);
    }

    void Run()
    {
        QString error;
        const std::unique_ptr<VpxDecoder> decoder = VpxDecoder::Make(m_clip, error);
        if (!decoder) {
            Post([this, error] { Fail(error); });
            return;
        }
        // The first frame is decoded before the clip counts as loaded, so that it shows as play starts.
        size_t next = 0;
        QImage picture;
        const auto decodeNext = [&] {
            picture = {};
            while (picture.isNull() && next < m_clip.frames.size() && error.isEmpty()) {
                const WebmClip::Frame& frame = m_clip.frames[next++];
                picture = decoder->Decode(m_file.constData() + frame.offset, frame.size, error);
            }
            return !picture.isNull();
        };
        if (!decodeNext()) {
            Post([this, error] { Fail(error.isEmpty() ? QString("it shows no frame") : error); });
            return;
        }
        Post([this] {
            Call(m_handlers.durationChanged);
            Call(m_handlers.loaded);
        });
        // Each frame shows its own gap after the one before; one that is late shows at once, and those after it
        // keep their gaps from it, so that a slow moment delays the clip rather than skipping its frames.
        Clock::time_point due = Clock::time_point::min();
        qint64 shownAt = 0;
        qint64 start = m_clip.frames[next - 1].startMicroseconds;
        while (!picture.isNull()) {
            if (due != Clock::time_point::min())
                due += std::chrono::microseconds(start - shownAt);
            if (!WaitToShow(due))
                return;
            due = std::max(due, Clock::now());
            Show(picture, start);
            shownAt = start;
            if (!decodeNext())
                break;
            start = m_clip.frames[next - 1].startMicroseconds;
        }
        if (!error.isEmpty()) {
            Post([this, error] { Fail(error); });
            return;
        }
        // The last frame shows for as long as the one before it did.
        const auto& frames = m_clip.frames;
        if (frames.size() > 1)
            due += std::chrono::microseconds(frames.back().startMicroseconds -
                                             frames[frames.size() - 2].startMicroseconds);
        if (!WaitToShow(due))
            return;
        Post([this] { Call(m_handlers.ended); });
    }

    Handlers m_handlers;
    std::atomic<bool> m_isSilent = false;
    std::mutex m_frameMutex;
    QObject m_context; // the main thread's calls go with the pipeline
    QByteArray m_file;
    WebmClip m_clip;
    std::atomic<qint64> m_position = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_isPlaying = false;
    bool m_isQuitting = false;
    std::thread m_thread; // last, so that it starts after and ends before what it uses
};

} // namespace
} // namespace engine

extern "C" Q_DECL_EXPORT engine::ClipPipeline* trelm_MakeClipPipeline(engine::ClipPipeline::Handlers* handlers)
{
    return new engine::WebmPipeline(std::move(*handlers));
}
