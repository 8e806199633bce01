/*
 * Starts the menu with its shared debug flag cleared and its canvas, if any, hidden, then notifies
 * bindings to reread the flag.
 */
#include "devtools/cheats/CheatManager.h"

#include "devtools/DebugInfo.h"

namespace trelm::devtools {

bool CheatManager::ShowDebugInfo()
{
    return showDebugInfo;
}

void CheatManager::Start()
{
    showDebugInfo = false;
    if (cheatCanvas())
        cheatCanvas()->setVisible(false);
    Q_EMIT sceneStateChanged();
}

} // namespace trelm::devtools
