/*
 * Turns the engine's log off; nothing here turns it on.
 */
#include "app/utility/LogSuppressor.h"

#include "engine/core/Log.h"

namespace trelm {

void LogSuppressor::SuppressLogs()
{
    engine::log::SetEnabled(false);
}

} // namespace trelm
