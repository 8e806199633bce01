#include "ToastClearance.h"

#include "ToastManager.h"

namespace trelm {

void ToastClearance::OnEnable()
{
    ToastManager::KeepClear(parentItem(), true);
}

void ToastClearance::OnDisable()
{
    ToastManager::KeepClear(parentItem(), false);
}

} // namespace trelm
