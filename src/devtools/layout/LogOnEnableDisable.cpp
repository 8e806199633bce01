/*
 * Writes a log line at each enable and disable, with a fixed prefix to search for; an unnamed item
 * leaves its name blank.
 */
#include "devtools/layout/LogOnEnableDisable.h"

#include "engine/core/Log.h"

namespace trelm::devtools {

void LogOnEnableDisable::OnEnable()
{
    engine::log::Info("##LogOnEnableDisable " + objectName() + " Enabled");
}

void LogOnEnableDisable::OnDisable()
{
    engine::log::Info("##LogOnEnableDisable " + objectName() + " Disabled");
}

} // namespace trelm::devtools
