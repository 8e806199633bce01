/*
 * Fills a two-button message window from its request and routes taps back to the request's
 * callbacks. OnPopupOpen keeps the request in m_data, which the button and close handlers read
 * later. A close button's tap runs the base close and then onCloseButtonAction, while
 * onCloseAction follows OnPopupClose, however that was reached.
 */
#include "GenericPopup.h"

namespace trelm {

namespace {

// An empty key clears the label, so no text from the view or an earlier request stays visible.
void SetKeyOrClear(engine::Label* label, const QString& key)
{
    if (key.isEmpty())
        label->SetText({});
    else
        label->SetKey(key);
}

} // namespace

void GenericPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_data = std::dynamic_pointer_cast<GenericPopupData>(popUpData);
    if (!m_data)
        return;
    SetKeyOrClear(headerText(), m_data->PopupTitle);
    SetKeyOrClear(discText(), m_data->PopupMessage);
    SetUp(button1(), m_data->button1);
    SetUp(button2(), m_data->button2);
    if (m_data->hideCloseBtn) {
        for (auto* button : closeBtn())
            button->SetInteractable(false);
        if (closeBtnObj())
            closeBtnObj()->setVisible(false);
    }
}

void GenericPopup::SetUp(ButtonData* button, const ButtonInfo& info)
{
    if (info.buttonText.isEmpty()) {
        if (button->Btn())
            button->Btn()->setVisible(false);
        return;
    }
    button->SetupBtn(Guarded([this, action = info.onClickAction] {
                         // The data outlives this window if the action closes it; keep it for the call.
                         const auto data = m_data;
                         // Naming the base's close skips this class's override, so an action
                         // button does not also run onCloseButtonAction.
                         if (data && data->closeOnAction)
                             PopUpWindowBase::OnClick_Close();
                         if (action)
                             action();
                     }),
                     info.buttonText);
    // A text too long for its button scrolls; one that fits stays.
    button->SetBtnTextScroll(true);
}

void GenericPopup::Start()
{
    for (auto* button : closeBtn())
        button->onClick.Add(this, &GenericPopup::OnClick_Close);
}

void GenericPopup::OnClick_Close()
{
    // Copied before closing, so that the callback stays reachable whatever closing does to m_data.
    const auto data = m_data;
    PopUpWindowBase::OnClick_Close();
    if (data && data->onCloseButtonAction)
        data->onCloseButtonAction();
}

void GenericPopup::OnPopupClose()
{
    PopUpWindowBase::OnPopupClose();
    if (m_data && m_data->onCloseAction)
        m_data->onCloseAction();
}

} // namespace trelm
