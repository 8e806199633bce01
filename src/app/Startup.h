#pragma once

#include <QSize>

#include <thread>

namespace trelm {

/// What must be set before the QGuiApplication exists: the renderer, the application's names and its fonts' look.
/// With `offscreen` it draws without a display, as tests and scripts do.
void PrepareProcess(bool offscreen = false);

/// Reads the system's fonts into Qt's font database, and the theme's family with its styles, on a thread of its own
/// while the window and the first screen are made, which Qt's locking of that database allows: the first text laid
/// out finds them read, some 5 ms sooner than the start would have read them itself. Called once the QGuiApplication
/// exists; the thread is joined before it goes.
[[nodiscard]] std::jthread PrepareFonts();

/// The window's size on a screen with that much room: as asked when it fits, else the same shape as large as fits.
QSize FittedWindow(QSize wanted, QSize room);

} // namespace trelm
