#pragma once

#include <functional>
#include <stop_token>

namespace native {

/// Runs work that waits on the network or the browser off the program's thread, so that no entry blocks a frame.
///
/// The work is asked to stop when `stop` is, and when the library is unloaded, which waits for it to end.
void InBackground(std::stop_token stop, std::function<void(std::stop_token)> work);

} // namespace native
