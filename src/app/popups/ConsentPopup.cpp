#include "app/popups/ConsentPopup.h"

#include "app/utility/MakerPages.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/signin/AuthenticationManager.h"

#include "engine/core/Log.h"

namespace trelm {

void ConsentPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    if (auto data = std::dynamic_pointer_cast<ConsentPopupData>(popUpData))
        m_popupData = std::move(data);
}

void ConsentPopup::Start()
{
    for (engine::Button* button : closeButton()) {
        button->onClick.Remove(this);
        button->onClick.Add(this, &ConsentPopup::OnClick_Close);
    }
    userAgreementButton()->onClick.Add(this, &ConsentPopup::OnClick_UserAgreement);
    privacyButton()->onClick.Add(this, &ConsentPopup::OnClick_Privacy);
}

void ConsentPopup::OnClick_Close()
{
    if (isClosing())
        return;
    // Taken first, so that the action runs once however the close is reached again.
    if (const std::function<void()> action = m_popupData ? std::exchange(m_popupData->closeAction, {}) : nullptr)
        action();
    PopUpWindowBase::OnClick_Close();
}

void ConsentPopup::OnClick_UserAgreement()
{
    OpenPage(MakerPages::UserAgreement());
}

void ConsentPopup::OnClick_Privacy()
{
    OpenPage(MakerPages::PrivacyPolicy());
}

void ConsentPopup::OpenPage(const QString& address)
{
    // The pages open in the SDK's browser, which the sign-in manager holds; until one exists nothing happens.
    const NetworkManager* network = NetworkManager::Instance();
    AuthenticationManager* signIn = network ? network->GetAuthenticationManager() : nullptr;
    if (signIn)
        signIn->OpenURL(address, false);
    else
        engine::log::Info("[ConsentPopup] No sign-in manager to open " + address);
}

} // namespace trelm
