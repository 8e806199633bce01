#pragma once

namespace trelm {

/// Shows the app's loading overlay with "L_LOADING", or hides it; nothing while no game manager is loaded.
void ShowBusyOverlay(bool busy);
/// Keeps a shown overlay up beneath the popups, for a popup that must be answered before the work ends; the next
/// hide ends it.
void KeepBusyOverlayBeneathPopups();

} // namespace trelm
