/*
 * Passes requests to show, hide or sink the loading overlay to the shell's hooks, and keeps no
 * state of its own.
 */
#include "BusyOverlay.h"

#include "shell/ShellHooks.h"

namespace trelm {

void ShowBusyOverlay(bool busy)
{
    if (busy)
        CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    else
        CallShell(Hooks().hideLoadingScreen);
}

void KeepBusyOverlayBeneathPopups()
{
    CallShell(Hooks().sinkLoadingScreenBeneathPopups);
}

} // namespace trelm
