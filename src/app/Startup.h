#pragma once

#include <QSize>

namespace trelm {

/// What must be set before the QGuiApplication exists: the renderer, the application's names and its fonts' look.
/// With `offscreen` it draws without a display, as tests and scripts do.
void PrepareProcess(bool offscreen = false);

/// The window's size on a screen with that much room: as asked when it fits, else the same shape as large as fits.
QSize FittedWindow(QSize wanted, QSize room);

} // namespace trelm
