/*
 * Holds the pager still from opening until the animation completes, and sets the welcome-seen flag
 * on closing.
 */
#include "app/popups/WhatsNewPopup.h"

#include "shell/utility/ConstantData.h"

namespace trelm {

void WhatsNewPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    // The pages turn only once the sheet stands still.
    pager()->setInteractive(false);
    // The lock comes before this call, so an animation that completes inside it still leaves the
    // pager turning.
    PopUpWindowBase::OnPopupOpen(std::move(popUpData));
}

void WhatsNewPopup::Start()
{
    confirmButton()->onClick.Add(this, &WhatsNewPopup::OnClick_Close);
}

void WhatsNewPopup::OnAnimationComplete()
{
    pager()->setInteractive(true);
}

void WhatsNewPopup::OnPopupClose()
{
    ConstantData::SetIsWelcomeSeen(true);
    PopUpWindowBase::OnPopupClose();
}

} // namespace trelm
