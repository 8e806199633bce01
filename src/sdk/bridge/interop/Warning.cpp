/*
 * Hands warnings to one shared sink, or to standard error while none is set, under a lock that
 * also covers swapping the sink.
 */
#include "sdk/bridge/interop/Warning.h"

#include "sdk/bridge/interop/Immortal.h"

#include <cstdio>
#include <mutex>

namespace velk {
namespace {

struct Output {
    // Recursive, so that a sink may itself call `Warn`.
    std::recursive_mutex lock;
    std::function<void(const std::string&)> sink;
};

} // namespace

void Warn(const std::string& line)
{
    auto& output = Immortal<Output>();
    const std::lock_guard lock(output.lock);
    if (output.sink)
        output.sink(line);
    else
        std::fprintf(stderr, "[Velk] %s\n", line.c_str());
}

void SetWarningSink(std::function<void(const std::string&)> sink)
{
    auto& output = Immortal<Output>();
    const std::lock_guard lock(output.lock);
    output.sink = std::move(sink);
}

} // namespace velk
