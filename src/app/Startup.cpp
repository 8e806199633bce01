#include "app/Startup.h"

#include "app/utility/Version.h"

#include "engine/crypto/Crypto.h"
#include "engine/theme/Theme.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <malloc.h>

namespace trelm {

void PrepareProcess(bool offscreen)
{
    engine::crypto::PrepareAhead();
    QCoreApplication::setOrganizationName("trelm");
    QCoreApplication::setApplicationName("trelm");
    // What the platform reports as the installed version, against which the what's-new popup is remembered.
    QCoreApplication::setApplicationVersion(Version::GetShortVersion());
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // One thread draws, so that a stepped frame is drawn before the step returns.
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // Pictures, their drawings and the media frames are large blocks, let go as views close or refill: each is mapped
    // on its own and given back when freed. Left to itself, the allocator raises this bound to the largest block
    // freed and keeps later ones in its heaps, which then hold tens of megabytes that nothing uses.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    // Each thread that allocates would otherwise get a heap of its own, up to eight a core: the two pools' threads
    // (ours and Qt's, a core's worth each) decode pictures and scale them, and each keeps what it freed in its own
    // heap, where no other thread reuses it. With two, the first helper to allocate makes the second heap, and the
    // rest take turns at whichever of the two is free, the main thread's included.
    mallopt(M_ARENA_MAX, 2);
    // The software renderer draws the same on every machine, with or without a graphics driver.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::jthread PrepareFonts()
{
    // Asking for the one family's styles reads the database and that family, and no more. It takes the database's
    // lock before it asks the font library anything, where `hasFamily` asks it for the family's alias first.
    return std::jthread([] { QFontDatabase::styles(engine::theme::kFontFamily); });
}

QSize FittedWindow(QSize wanted, QSize room)
{
    if (room.isEmpty() || (wanted.width() <= room.width() && wanted.height() <= room.height()))
        return wanted;
    // Whole numbers throughout, so that the side that decides fills the room exactly and the other never overflows.
    const qint64 width = wanted.width(), height = wanted.height();
    if (width * room.height() <= room.width() * height)
        return {static_cast<int>(width * room.height() / height), room.height()};
    return {room.width(), static_cast<int>(height * room.width() / width)};
}

} // namespace trelm
