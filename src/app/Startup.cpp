#include "app/Startup.h"

#include "app/utility/Version.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace trelm {

void PrepareProcess(bool offscreen)
{
    QCoreApplication::setOrganizationName("trelm");
    QCoreApplication::setApplicationName("trelm");
    // What the platform reports as the installed version, against which the what's-new popup is remembered.
    QCoreApplication::setApplicationVersion(Version::GetShortVersion());
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // One thread draws, so that a stepped frame is drawn before the step returns.
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // The software renderer draws the same on every machine, with or without a graphics driver.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace trelm
