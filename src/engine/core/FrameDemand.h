#pragma once

#include <functional>

/// What keeps the frame loop running. With nothing moving and nothing due the loop sleeps, until input, a due timer,
/// a request in flight, a queued job or a drawn frame wakes it; anything else that must see the next frame asks here.
namespace engine::frames {

/// Asks for the next frame. Safe on any thread: from another one it wakes the main thread.
void Request();
/// Whether a frame was asked for since the last one began.
bool IsRequested();
/// The loop takes the request as a frame begins; what asks during the frame asks for the next.
void TakeRequest();
/// How the loop is woken from another thread; called once for each request that finds none pending.
void SetWaker(std::function<void()> waker);

} // namespace engine::frames
