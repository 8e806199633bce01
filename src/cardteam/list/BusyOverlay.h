#pragma once

namespace trelm {

/// Shows the app's loading overlay with "L_LOADING", or hides it; nothing while no game manager is loaded.
void ShowBusyOverlay(bool busy);

} // namespace trelm
