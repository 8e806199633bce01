#include "engine/widgets/ClipPipeline.h"

#include <QCoreApplication>
#include <QLibrary>

namespace engine {

std::unique_ptr<ClipPipeline> MakeClipPipeline(ClipPipeline::Handlers handlers, QString& error)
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
    return std::unique_ptr<ClipPipeline>(make(&handlers));
}

} // namespace engine
