#include "engine/core/Module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace engine {

void* ModuleEntry(const QString& fileName, const char* entry, QString& error)
{
    // A program without an application object (a tool, a test without Qt) still finds its modules.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QFileInfo("/proc/self/exe").canonicalPath();
    // Never unloaded: what a module starts (threads, libraries of its own) outlives any one use of it.
    QLibrary module(folder + "/" + fileName);
    const QFunctionPointer found = module.resolve(entry);
    if (!found)
        error = module.errorString();
    return reinterpret_cast<void*>(found);
}

} // namespace engine
