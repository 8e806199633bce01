/*
 * Holds the functions that the program registers through the entries at the end, and forwards each
 * `Program` call to the one registered at that moment. Until then allocation leaves the caller's
 * block pointer as it was, and each drawn handle is 0, which Object::Register keeps out of the
 * table.
 */
#include "native/core/Program.h"

#include "native/core/Entry.h"

#include <atomic>

namespace native {
namespace {

using AllocateFunction = std::int32_t (*)(std::int32_t, Block*);
using DeallocateFunction = void (*)(Block);
using DrawFunction = Handle (*)();
using ReleaseFunction = void (*)(Token);

// Until the program has registered its own, there is no heap and nothing to release.
std::atomic<AllocateFunction> allocate = +[](std::int32_t, Block*) { return 0; };
std::atomic<DeallocateFunction> deallocate = +[](Block) {};
std::atomic<DrawFunction> draw = +[] { return 0; };
std::atomic<ReleaseFunction> release = +[](Token) {};

} // namespace

void Program::Allocate(std::int32_t size, Block* block)
{
    allocate.load()(size, block);
}

void Program::Deallocate(Block block)
{
    deallocate.load()(block);
}

Handle Program::DrawHandle()
{
    return draw.load()();
}

void Program::Release(Token token)
{
    // Calls into the program without the lock. The function is loaded only when the work runs, so
    // one registered in between is used.
    AfterUnlock([token] { release.load()(token); });
}

VELK_ENTRY(setAllocate, [](AllocateFunction function) { allocate = function; });
VELK_ENTRY(setDeallocate, [](DeallocateFunction function) { deallocate = function; });
VELK_ENTRY(setGetUniqueHandleFunc, [](DrawFunction function) { draw = function; });
VELK_ENTRY(CallbackHelper_setReleaseHandle, [](ReleaseFunction function) { release = function; });

} // namespace native
