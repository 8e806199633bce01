#include "BottomSafeAreaAdjustment.h"

#include "engine/app/Device.h"

namespace trelm {

void BottomSafeAreaAdjustment::Calculate()
{
    // The device gives the inset in canvas units already.
    if (QQuickItem* target = parentItem())
        target->setY(target->y() + engine::Device::Get().SafeArea().bottom());
}

} // namespace trelm
