#pragma once

#include <QString>

namespace engine {

/// Finds an entry of a module that lies beside the program (`libtrelm_media.so`, `libtrelm_http.so`), loading the
/// module at the first call. The module stays loaded for the rest of the run. Null, with the reason in `error`, when
/// the module or its entry cannot be found.
void* ModuleEntry(const QString& fileName, const char* entry, QString& error);

} // namespace engine
