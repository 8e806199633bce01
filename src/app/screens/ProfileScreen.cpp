/*
 * Runs the player's page: it wires the buttons at start, slides the page in and out, and shows the
 * selected persona. Both slides animate the same value from wherever it stands, after ending the
 * tween still running, so a quick change of direction does not jump. The persona is read afresh
 * from the network manager at start and at each opening. The button handlers look up the manager
 * they need when clicked, so none of them holds a pointer to one.
 */
#include "app/screens/ProfileScreen.h"

#include "app/GameManager.h"
#include "app/RunConfig.h"
#include "app/popups/PopupManager.h"
#include "app/utility/MakerPages.h"
#include "app/utility/Version.h"
#include "shell/utility/ConstantData.h"
#include "shell/utility/Utility.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "gateway/client/NetworkManager.h"

#include <QEasingCurve>

namespace trelm {

void ProfileScreen::Awake()
{
    // Out of sight, to the right, until the profile state slides it in.
    setVisible(false);
    // One full width is the closed position, the same that Off() ends on.
    SetSlide(width());
}

void ProfileScreen::Start()
{
    const struct {
        engine::Button* button;
        std::function<void()> action;
    } bindings[] = {
        {exitButton(), [this] { OnExitProfile(); }},
        {personaSelectionButton(), [this] { OnClick_PersonaSelection(); }},
        {latestNewsButton(), [this] { OpenPage(MakerPages::News(), false); }},
        {kivoHelpButton(), [this] { OpenPage(MakerPages::Help(), false); }},
        {aboutButton(), [this] { OnClick_ShowAbout(); }},
        {userAgreementButton(), [this] { OpenPage(MakerPages::UserAgreement(), false); }},
        {appearanceButton(), [this] { OnClick_Appearance(); }},
        {privacyPolicyButton(), [this] { OpenPage(MakerPages::PrivacyPolicy(), false); }},
        {rateTheAppButton(), [this] { OpenPage(RunConfig::StorePage(), true); }},
        {logOutButton(), [this] { OnClick_LogOut(); }},
        {dataSharingButton(), [this] { OnClick_DataSharing(); }},
    };
    for (const auto& binding : bindings)
        binding.button->onClick.Add(this, binding.action);
    // The tag is optional in the scene, hence the check. It shows until the appearance button has
    // been clicked.
    if (appearanceNewTag())
        appearanceNewTag()->setVisible(!ConstantData::isAppearanceInteracted());
    // The switch takes the game manager's value here; until then it has the state's default, true.
    SetSharingData(GameManager::userSharingEnabled());
    SetupPersona();
}

void ProfileScreen::ToggleScreen(bool state)
{
    if (state)
        On();
    else
        Off();
}

void ProfileScreen::On()
{
    // A slide-out still running would hide the page once it ended.
    engine::Tween::KillAll(this);
    setVisible(true);
    SetupPersona();
    // Starts from the current slide, not from the full width. Reopened while sliding out at 120,
    // the page runs from 120 back to 0, still over the whole duration.
    engine::Tween::Value(this, slide(), 0, onAnimationDuration(), [this](double value) {
        SetSlide(value);
    }).SetEase(QEasingCurve::OutCubic);
}

void ProfileScreen::Off()
{
    // A slide-in still running would go on writing the same value against this one.
    engine::Tween::KillAll(this);
    // The page is hidden only when the tween completes, so the player sees it leave.
    engine::Tween::Value(this, slide(), width(), offAnimationDuration(), [this](double value) { SetSlide(value); })
        .SetEase(QEasingCurve::InCubic)
        .OnComplete([this] { setVisible(false); });
}

void ProfileScreen::SetupPersona()
{
    const NetworkManager* network = NetworkManager::Instance();
    const std::optional<PersonalStaticData> persona = network ? network->GetSelectedPersona() : std::nullopt;
    if (!persona) {
        // The page still opens without a persona; picture and names simply keep what they held
        // before.
        engine::log::Warning("No persona data found. Please select a persona.");
        return;
    }
    const GameManager* game = GameManager::Instance();
    // Without a game manager the icon's source is empty, but the names are still set.
    SetProfileScreen(
        game ? game->GetSpriteFromPlatformNamespace(persona->namespaceName, NetworkManager::GetEnvironment()) : "",
        *persona);
}

void ProfileScreen::SetProfileScreen(const QString& selectedPersonaIcon, const PersonalStaticData& selectedPersona)
{
    personaImage()->SetSource(selectedPersonaIcon);
    personaNameText()->SetText(selectedPersona.platformName);
    userNameText()->SetText(selectedPersona.name);
}

void ProfileScreen::OnExitProfile()
{
    if (GameManager* game = GameManager::Instance())
        game->PopState();
}

void ProfileScreen::OnClick_PersonaSelection()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<PersonaPopupData>("L_update_CTA"));
}

void ProfileScreen::OnClick_Appearance()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<PopUpData>(EPopupType::AppearancePopup));
    // The click itself counts, whether or not there was a popup manager to open the popup.
    ConstantData::SetIsAppearanceInteracted(true);
    if (appearanceNewTag())
        appearanceNewTag()->setVisible(false);
}

void ProfileScreen::OnClick_ShowAbout()
{
    // The body is translated here because the version has to be joined to it; the title goes in as
    // a key.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<InfoPopupData>("L_about", Utility::GetLocalizedText("L_about_info") +
                                                                         "\n\nVersion : " + Version::GetFullVersion()));
}

void ProfileScreen::OnClick_LogOut()
{
    // The click only asks. Logging out hangs on the popup's second button, whose action finds the
    // network manager when it is pressed.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<GenericPopupData>("L_are_you_sure", "L_are_you_sure_msg", ButtonInfo{},
                                                             ButtonInfo{"L_Logout_CTA", [] {
                                                                            if (NetworkManager* network =
                                                                                    NetworkManager::Instance())
                                                                                network->PerformLogout();
                                                                        }}));
}

void ProfileScreen::OnClick_DataSharing()
{
    GameManager::SetUserSharingEnabled(!GameManager::userSharingEnabled());
    // Reads the value back after the change, so the switch shows what the game manager holds.
    SetSharingData(GameManager::userSharingEnabled());
}

void ProfileScreen::OpenPage(const QString& address, bool external)
{
    if (NetworkManager* network = NetworkManager::Instance())
        network->OpenURL(address, external);
}

} // namespace trelm
