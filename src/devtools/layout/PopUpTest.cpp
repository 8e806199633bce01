/*
 * Passes a button's close request to the popup host, and does nothing without one.
 */
#include "devtools/layout/PopUpTest.h"

#include "ui/popup/PopupHost.h"

namespace trelm::devtools {

void PopUpTest::On1ButtonPopupClose(QObject*)
{
    if (IPopupHost* host = PopupHost())
        host->ClosePopUp(true);
}

} // namespace trelm::devtools
