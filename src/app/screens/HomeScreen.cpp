/*
 * Runs the menu page: taps lead into the two modes, to the news or to the persona choice, and the
 * sign-in state decides which buttons show. A mode tap while signed out starts a manual sign-in
 * and ends there; the entry itself needs another tap. The card-team entry waits in a coroutine for
 * the startup data, the franchise entry for the answer to one request. Both raise the loading
 * overlay first, and each way out that stays on this page has to take it down again.
 */
#include "app/screens/HomeScreen.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "app/utility/MakerPages.h"
#include "shell/utility/Utility.h"

#include "franchise/leagues/FranchiseManager.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/storage/Settings.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationStorage.h"

#include <QEasingCurve>

namespace trelm {

namespace {

bool IsSignedIn()
{
    const NetworkManager* network = NetworkManager::Instance();
    return network && network->IsLoggedIn();
}

void ManualLogin()
{
    if (NetworkManager* network = NetworkManager::Instance())
        network->PerformManualLogin();
}

bool IsDataIn()
{
    // All three answers must be in. Without a manager this stays false, but IsSignedIn is false
    // then too, which ends the wait in EnterWhenDataIsIn.
    const NetworkManager* network = NetworkManager::Instance();
    return network && network->IsEnterHubDataRPCDone() && network->IsStaticRPCDone() &&
           network->IsGetDepthChartRPCDone();
}

} // namespace

void HomeScreen::Start()
{
    korbitBtn()->onClick.Add(this, &HomeScreen::OnClick_EnterDRAV);
    manageFranchiseBtn()->onClick.Add(this, &HomeScreen::OnClick_FranchiseScreen);
    ApplyFeatureSwitches();
    getLatestBtn()->onClick.Add(this, &HomeScreen::OnClick_GetNewsScreen);
    loginBtn()->onClick.Add(this, [] { ManualLogin(); });
    personaSelectionBtn()->onClick.Add(this, &HomeScreen::OnClick_PersonaSelectionBtn);
}

void HomeScreen::ApplyFeatureSwitches()
{
    const PyreManager* pyre = PyreManager::Instance();
    const std::pair<engine::Button*, FeatureSwitches> modes[] = {
        {korbitBtn(), FeatureSwitches::FEATURE_DRAV}, {manageFranchiseBtn(), FeatureSwitches::FEATURE_FRANCHISE}};
    for (const auto& [tile, feature] : modes) {
        // Without the manager a mode counts as on, so only an explicit switch-off greys its tile.
        const bool isOn = !pyre || !pyre->IsFeatureDisabled(feature);
        tile->SetInteractable(isOn);
        Utility::SetSaturation(tile, isOn);
    }
}

void HomeScreen::AnimateHomeScreenTuples()
{
    // The splash has ended, so the remote configuration is in: the page starts before it, under the built-in
    // switches, which keep the leagues off.
    ApplyFeatureSwitches();
    double delay = 0;
    for (QQuickItem* tile : tiles()) {
        // Ends a slide still running from an earlier call, which would otherwise go on moving the
        // tile against the new one.
        engine::Tween::KillAll(tile);
        tile->setProperty("slide", -width());
        tile->setVisible(true);
        // The starts are staggered: with the default delay of 0.5, the first three tiles set off
        // at 0, 0.5 and 1.0.
        engine::Tween::Property(tile, "slide", 0, animationSpeed()).SetDelay(delay).SetEase(QEasingCurve::OutCubic);
        delay += tileAnimationDelay();
    }
}

void HomeScreen::SetLoginButtonActive(bool isActive)
{
    SetBottomPadding(isActive ? 300 : 30);
    loginBtn()->setVisible(isActive);
    ShowPersona(!isActive);
}

void HomeScreen::ShowPersona(bool isSignedIn)
{
    const NetworkManager* network = NetworkManager::Instance();
    const std::optional<PersonalStaticData> persona =
        isSignedIn && network ? network->GetSelectedPersona() : std::nullopt;
    // Set before the early return, so that a sign-out also hides a persona shown earlier. Its icon
    // and name keep their old values while hidden.
    personaSelectionBtn()->setVisible(persona.has_value());
    if (!persona)
        return;
    const GameManager* game = GameManager::Instance();
    personaIcon()->SetSource(
        game ? game->GetSpriteFromPlatformNamespace(persona->namespaceName, NetworkManager::GetEnvironment()) : "");
    personaNameText()->SetText(persona->name);
}

void HomeScreen::OnClick_EnterDRAV()
{
    if (!IsSignedIn()) {
        ManualLogin();
        return;
    }
    const QString userId = AuthenticationStorage::GetUserId();
    const QString key = "IsValidDRAVUser_" + userId + "_" + AuthenticationStorage::GetSelectedPersonaId(userId);
    // Only a stored 0 refuses the entry. With nothing stored the value reads as -1 and passes, so
    // a persona without a stored verdict is let through. The key joins user and persona, so one
    // persona's 0 does not block another.
    if (engine::settings::GetInt(key, -1) == 0) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopUp(std::make_shared<GenericPopupData>(
                "L_ACCOUNT_NOT_AVAILABLE_TITLE", "L_ACCOUNT_NOT_AVAILABLE_DESC", ButtonInfo{"L_CLOSE_CTA"}));
        return;
    }
    StartCoroutine(EnterWhenDataIsIn());
}

engine::Routine HomeScreen::EnterWhenDataIsIn()
{
    GameManager* game = GameManager::Instance();
    if (!game)
        co_return;
    game->ShowLoadingScreen("L_LOADING");
    // Data that a lost connection left missing is asked for again, or the wait would never end.
    if (NetworkManager* network = NetworkManager::Instance())
        network->RequestMissingStartupData();
    // An exit to the root or a sign-out abandons the wait: the data it waits for will not come for this entry.
    auto abandoned = std::make_shared<bool>(false);
    // An exit is a passing event, so the listener keeps it in a flag shared with the test below;
    // the sign-in state can simply be read at each test.
    GameManager::onExitToRoot.Add(this, [abandoned](GameManager::EExitToRootOption) { *abandoned = true; });
    const auto settled = [abandoned] { return *abandoned || !IsSignedIn() || IsDataIn(); };
    co_await engine::Until(settled);
    // Removed before the outcome is looked at, so that the listener goes whether the entry
    // succeeds or not.
    GameManager::onExitToRoot.Remove(this);
    // The wait ends for any of three reasons, so they are told apart here. Giving up wins: with
    // the data in but an exit signalled, no state switch follows.
    if (*abandoned || !IsSignedIn()) {
        engine::log::Info("[HomeScreen] The card-team entry was abandoned");
        game->HideLoadingScreen();
        co_return;
    }
    if (UIManager* ui = game->GetUIManager())
        ui->topBarDisplay()->UpdateWalletDisplay();
    // The switch is asked for while the overlay is still up; hiding it first would uncover the
    // menu page in between.
    game->SwitchState(EStateKey::Korbit, StateAdditionalData(EStateKey::Menu, true));
    game->HideLoadingScreen();
}

void HomeScreen::OnClick_FranchiseScreen()
{
    if (IsSignedIn())
        GetMyLeagues();
    else
        ManualLogin();
}

void HomeScreen::GetMyLeagues()
{
    GameManager* game = GameManager::Instance();
    NetworkManager* network = NetworkManager::Instance();
    if (!game || !network)
        return;
    game->ShowLoadingScreen("L_LOADING");
    constexpr auto kApi = NetworkConfig::NetworkAPIs::getMyLeagues;
    // Looks the managers up anew, because it runs when the answer comes rather than at the tap.
    // The overlay is hidden separately from the popup, which does not show while offline.
    const auto fail = [](const NetworkError& error) {
        if (GameManager* shown = GameManager::Instance())
            shown->HideLoadingScreen();
        if (PopupManager* popups = PopupManager::Instance())
            popups->DisplayServerErrorPopup(error);
    };
    network->PostJsonRequest<LeagueResponse>(
        kApi, Guarded([fail](const std::shared_ptr<LeagueResponse>& leagues) {
            // An answer that refuses or holds no record names its command as a failed request does.
            if (!leagues)
                return fail({"L_NO_RESPONSE_DESC", {}, 0, kApi});
            // A filled Message marks a refusal even though a record came. It returns before
            // SetMyLeagues, so leagues stored earlier stay as they were.
            if (!leagues->Message.isEmpty()) {
                engine::log::Error("Error: {0}", leagues->Message);
                return fail({leagues->Message, {}, 0, kApi});
            }
            engine::log::Info("Success: Fetched My Leagues");
            // Stored before the state switch, so that the franchise screen can find them as it is
            // entered.
            FranchiseManager::SetMyLeagues(leagues);
            // The league list takes the overlay down once it is built.
            if (GameManager* entering = GameManager::Instance())
                entering->SwitchState(EStateKey::FranchiseHome, StateAdditionalData(EStateKey::Menu, true));
        }),
        Guarded([fail](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or(QString()));
            fail(error);
        }));
}

void HomeScreen::OnClick_GetNewsScreen()
{
    if (NetworkManager* network = NetworkManager::Instance())
        network->OpenURL(MakerPages::News(), false);
}

void HomeScreen::OnClick_PersonaSelectionBtn()
{
    // Takes down an overlay that is still up, so that the persona popup is not opened under it.
    if (GameManager* game = GameManager::Instance())
        game->HideLoadingScreen();
    // The key passed here becomes the text of the popup's confirm button.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopUp(std::make_shared<PersonaPopupData>("L_lets_go_CTA"));
}

} // namespace trelm
