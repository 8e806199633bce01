#pragma once

namespace trelm {

/// What must be set before the QGuiApplication exists: the renderer, the application's names and its fonts' look.
/// With `offscreen` it draws without a display, as tests and scripts do.
void PrepareProcess(bool offscreen = false);

} // namespace trelm
