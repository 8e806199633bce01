/*
 * Shows a titled text from its request, and asks to close at once when the request is of another
 * type.
 */
#include "InfoPopup.h"

#include "engine/core/Log.h"

namespace trelm {

void InfoPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    const auto data = std::dynamic_pointer_cast<InfoPopupData>(popUpData);
    if (!data) {
        engine::log::Error("Invalid PopUpData type for InfoPopup");
        OnClick_Close();
        return;
    }
    // An empty key leaves the label's present text.
    if (!data->PopupTitle.isEmpty())
        popupTitle()->SetKey(data->PopupTitle);
    if (!data->PopupMessage.isEmpty())
        popupMessage()->SetKey(data->PopupMessage);
}

void InfoPopup::Start()
{
    for (auto* button : closeButton()) {
        // Removing first keeps a repeated Start from registering the close twice.
        button->onClick.Remove(this);
        button->onClick.Add(this, &InfoPopup::OnClick_Close);
    }
}

} // namespace trelm
