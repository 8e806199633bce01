#include "GenericButtonPopup.h"

namespace trelm {

void GenericButtonPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_data = std::dynamic_pointer_cast<GenericButtonPopupData>(popUpData);
    if (!m_data)
        return;
    if (!m_data->PopupTitle.isEmpty())
        headerText()->SetKey(m_data->PopupTitle);
    if (!m_data->PopupDisc.isEmpty())
        discText()->SetKey(m_data->PopupDisc);
    leftBtn()->SetupBtn(Guarded([this] { Run(&GenericButtonPopupData::leftBtnAction); }), m_data->LeftButtonText);
}

void GenericButtonPopup::Start()
{
    // The other two keep the texts of their template.
    if (rightBtn())
        rightBtn()->SetupAction(Guarded([this] { Run(&GenericButtonPopupData::rightBtnAction); }));
    if (centerBtn())
        centerBtn()->SetupAction(Guarded([this] { Run(&GenericButtonPopupData::centerBtnAction); }));
}

void GenericButtonPopup::Run(std::function<void(PopUpWindowBase*)> GenericButtonPopupData::*action)
{
    // The request outlives the window if the action closes it; keep it for the call.
    const auto data = m_data;
    if (data && data.get()->*action)
        (data.get()->*action)(this);
}

void GenericButtonPopup::OnPopupClose()
{
    PopUpWindowBase::OnPopupClose();
    engine::After(this, kDestroyDelay, [this] { engine::Destroy(this); });
}

} // namespace trelm
