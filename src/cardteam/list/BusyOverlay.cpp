#include "BusyOverlay.h"

#include "app/GameManager.h"

namespace trelm {

void ShowBusyOverlay(bool busy)
{
    auto* game = GameManager::Instance();
    if (!game)
        return;
    if (busy)
        game->ShowLoadingScreen("L_LOADING");
    else
        game->HideLoadingScreen();
}

void KeepBusyOverlayBeneathPopups()
{
    if (auto* game = GameManager::Instance())
        game->SinkLoadingScreenBeneathPopups();
}

} // namespace trelm
