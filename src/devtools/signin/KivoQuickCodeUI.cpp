#include "devtools/signin/KivoQuickCodeUI.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"

namespace trelm::devtools {
namespace {

engine::Label* FirstLabel(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (auto* label = qobject_cast<engine::Label*>(child))
            return label;
        if (auto* below = FirstLabel(child))
            return below;
    }
    return nullptr;
}

} // namespace

void KivoQuickCodeUI::Start()
{
    personaListParent()->setVisible(false);
    changePersonaButton()->setVisible(false);

    const std::pair<engine::Button*, void (KivoQuickCodeUI::*)()> bindings[] = {
        {loginLogoutButton(), &KivoQuickCodeUI::OnLoginLogoutButtonClicked},
        {changePersonaButton(), &KivoQuickCodeUI::ShowPersonaSelection},
        {newsButton(), &KivoQuickCodeUI::OnNewsButtonClicked},
        {newsAndDevBlogsButton(), &KivoQuickCodeUI::OnNewsAndDevBlogsButtonClicked},
        {kivoCustomerCareButton(), &KivoQuickCodeUI::OnKivoCustomerCareButtonClicked},
        {customerServiceButton(), &KivoQuickCodeUI::OnCustomerServiceButtonClicked},
        {userAgreementButton(), &KivoQuickCodeUI::OnUserAgreementButtonClicked},
        {privacyAndCookiePolicyButton(), &KivoQuickCodeUI::OnPrivacyAndCookiePolicyButtonClicked},
    };
    for (const auto& [button, handler] : bindings)
        button->onClick.Add(this, handler);

    TestAuthenticationManager::LoginStateChanged.Add(this, &KivoQuickCodeUI::LoginStateChanged);
    TestAuthenticationManager::PersonaDataAvailable.Add(this, &KivoQuickCodeUI::ShowPersonaSelection);
    m_manager = std::make_unique<TestAuthenticationManager>();
}

void KivoQuickCodeUI::Update()
{
    if (!m_manager)
        return;
    engine::frames::Request(); // the manager steps through its sign-in a frame at a time
    m_manager->FrameStep();
    SetStatus(engine::EnumName(m_manager->AuthState));
}

void KivoQuickCodeUI::OnDestroy()
{
    TestAuthenticationManager::LoginStateChanged.Remove(this);
    TestAuthenticationManager::PersonaDataAvailable.Remove(this);
    if (loginLogoutButton())
        loginLogoutButton()->onClick.Remove(this, &KivoQuickCodeUI::OnLoginLogoutButtonClicked);
    if (m_manager) {
        m_manager->Release();
        m_manager.reset();
    }
}

void KivoQuickCodeUI::SetLoginLabel(const QString& text)
{
    if (auto* label = FirstLabel(loginLogoutButton()))
        label->SetText(text);
}

void KivoQuickCodeUI::LoginStateChanged(bool isLoggedIn)
{
    engine::log::Info(QStringLiteral("Login state changed ") + (isLoggedIn ? "True" : "False"));
    SetLoginLabel(isLoggedIn ? "Logout" : "Login");
    changePersonaButton()->setVisible(isLoggedIn);
}

void KivoQuickCodeUI::OnLoginLogoutButtonClicked()
{
    if (!m_manager) {
        engine::log::Error("AuthenticationManager is not initialized.");
        return;
    }
    if (!m_manager->IsLoggedIn()) {
        m_manager->PerformLogin();
        return;
    }
    m_manager->PerformLogout();
    SetLoginLabel("Login");
}

void KivoQuickCodeUI::ShowPersonaSelection()
{
    for (QQuickItem* child : personaListParent()->childItems())
        engine::Destroy(child);
    if (!m_manager)
        return;
    const auto personas = m_manager->GetPersonaStaticData();
    engine::log::Info("show persona selection");
    const engine::Template button(personaButtonTemplate());
    for (const auto& persona : personas) {
        auto* made = button.Instantiate<engine::Button>(personaListParent());
        if (!made)
            continue;
        made->setObjectName("persona-" + persona.personaId);
        if (auto* label = FirstLabel(made))
            label->SetText(persona.displayName);
        const QString personaId = persona.personaId;
        made->onClick.Add(this, [this, personaId] {
            if (m_manager)
                m_manager->ConfirmPersonaSelection(personaId);
            personaListParent()->setVisible(false);
        });
    }
    personaListParent()->setVisible(true);
}

void KivoQuickCodeUI::OpenPage(const QString& host, const char* path)
{
    if (m_manager)
        m_manager->OpenURL("https://" + host + QString::fromLatin1(path), false);
}

void KivoQuickCodeUI::OnNewsButtonClicked()
{
    OpenPage(DevSettings::Get().Values().WebsiteHost, "/games/brennic-tovar/brennic-tovar-25/news");
}

void KivoQuickCodeUI::OnNewsAndDevBlogsButtonClicked()
{
    OpenPage(DevSettings::Get().Values().WebsiteHost, "/legal/privacy-and-cookie-policy");
}

void KivoQuickCodeUI::OnKivoCustomerCareButtonClicked()
{
    OpenPage(DevSettings::Get().Values().WebsiteHost, "/legal/privacy-and-cookie-policy");
}

void KivoQuickCodeUI::OnCustomerServiceButtonClicked()
{
    OpenPage(DevSettings::Get().Values().HelpHost, "/en/help-top-issues/?product=brennic-tovar-26");
}

void KivoQuickCodeUI::OnUserAgreementButtonClicked()
{
    OpenPage(DevSettings::Get().Values().TermsHost, "/legalapp/WEBTERMS/US/en/PC/");
}

void KivoQuickCodeUI::OnPrivacyAndCookiePolicyButtonClicked()
{
    OpenPage(DevSettings::Get().Values().WebsiteHost, "/legal/privacy-and-cookie-policy");
}

} // namespace trelm::devtools
