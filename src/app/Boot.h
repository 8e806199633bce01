#pragma once

namespace trelm {

/// The scenes' build indexes.
constexpr int kStartUpScene = 0;
constexpr int kMenuScene = 1;

/// Starts the app in the `engine::Application` that the caller has made.
void Boot();

} // namespace trelm
