/*
 * Hands each line to the sink or, without one, to standard error.
 */
#include "engine/core/Log.h"

#include <array>
#include <atomic>
#include <mutex>

namespace engine::log {
namespace {

std::atomic<bool> g_enabled = true;
std::mutex g_mutex;
Sink g_sink;

} // namespace

void SetEnabled(bool enabled)
{
    // The variable is read at this call, and "1" outweighs a false argument.
    g_enabled = enabled || qgetenv("TRELM_LOG") == "1";
}

bool IsEnabled()
{
    return g_enabled;
}

void SetSink(Sink sink)
{
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void Write(Level level, const QString& line)
{
    if (!IsEnabled())
        return;
    constexpr std::array kNames{"info", "warning", "error"};
    // Held while the sink runs, so a sink must not call Write or SetSink itself.
    const std::lock_guard lock(g_mutex);
    if (g_sink)
        g_sink(level, line);
    else
        fmt::print(stderr, "{}: {}\n", kNames[static_cast<size_t>(level)], line);
}

} // namespace engine::log
