#pragma once

#include "driver/Driver.h"

/// Closes what is new, which shows over home at the first start of a version, and waits for its sheet to go.
inline void CloseWhatsNew(driver::Driver& app)
{
    if (!app.Shows("whatsNewDoneButton"))
        return;
    app.Tap("whatsNewDoneButton");
    app.Absent("whatsNewDoneButton");
    app.Wait(0.5);
}
