/*
 * Creates clip pipelines through an entry point looked up in a module, and counts them from their
 * creation until the owning pointer's deleter destroys them.
 */
#include "engine/widgets/ClipPipeline.h"

#include "engine/core/Module.h"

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
    // Static like the entry point, so that a failed lookup, which is not tried again, still gives
    // its reason on later calls.
    static QString failure;
    static const auto make =
        reinterpret_cast<Make>(ModuleEntry("libtrelm_media.so", "trelm_MakeClipPipeline", failure));
    if (!make) {
        error = "the media backend cannot be loaded: " + failure;
        return nullptr;
    }
    ++g_live;
    return ClipPipelinePtr(make(&handlers));
}

} // namespace engine
