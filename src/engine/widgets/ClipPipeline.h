#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace engine {

/// One clip's pipeline in the media backend. The backend and its libraries live in a module of their own, loaded
/// with the first clip, so that a start that shows no clip never loads them.
class ClipPipeline {
public:
    /// All but `frame` are called on the main thread; `frame` comes on the backend's own thread, with each decoded
    /// frame as a picture.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void()> ended;
        std::function<void(const QString& reason)> failed;
        std::function<void()> durationChanged;
        std::function<void(const QImage& frame, qint64 startMicroseconds)> frame;
    };

    virtual ~ClipPipeline() = default;

    /// Starts loading the clip; an unreadable resource fails in here, anything else later.
    virtual void Load(const QUrl& url) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// No handler is called any more, on any thread, once this returns.
    virtual void Silence() = 0;
    /// In seconds; the duration runs to the start of the last frame.
    virtual double Position() const = 0;
    virtual double Duration() const = 0;
};

/// Deletes a pipeline, keeping the count of those alive.
struct ClipPipelineDeleter {
    void operator()(ClipPipeline* pipeline) const;
};
using ClipPipelinePtr = std::unique_ptr<ClipPipeline, ClipPipelineDeleter>;

/// A pipeline for one clip, with the backend loaded on the first call; none, with the reason in `error`, when the
/// backend cannot be loaded.
ClipPipelinePtr MakeClipPipeline(ClipPipeline::Handlers handlers, QString& error);

/// The pipelines that exist now: each holds a decoder and its frames.
int LiveClipPipelines();

} // namespace engine

/// The module's one entry point, which `MakeClipPipeline` looks up.
extern "C" engine::ClipPipeline* trelm_MakeClipPipeline(engine::ClipPipeline::Handlers* handlers);
