#include "engine/widgets/ClipPipeline.h"

#include <QCoreApplication>
#include <QLibrary>

namespace engine {
namespace {

int g_live = 0;

} // namespace

void ClipPipelineDeleter::operator()(ClipPipeline* pipeline) const
{
    if (!pipeline)
        return;
    --g_live;
    delete pipeline;
}

int LiveClipPipelines()
{
    return g_live;
}

ClipPipelinePtr MakeClipPipeline(ClipPipeline::Handlers handlers, QString& error)
{
    // Loaded once and kept: the backend's libraries and threads outlive any one clip.
    using Make = ClipPipeline* (*)(ClipPipeline::Handlers*);
    static QString failure;
    static const Make make = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + "/libtrelm_media.so");
        const auto found = reinterpret_cast<Make>(module.resolve("trelm_MakeClipPipeline"));
        if (!found)
            failure = module.errorString();
        return found;
    }();
    if (!make) {
        error = "the media backend cannot be loaded: " + failure;
        return nullptr;
    }
    ++g_live;
    return ClipPipelinePtr(make(&handlers));
}

} // namespace engine
