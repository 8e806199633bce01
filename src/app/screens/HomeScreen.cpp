#include "app/screens/HomeScreen.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "app/utility/Utility.h"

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
    const NetworkManager* network = NetworkManager::Instance();
    return network && network->IsEnterHubDataRPCDone() && network->IsStaticRPCDone() &&
           network->IsGetDepthChartRPCDone();
}

} // namespace

void HomeScreen::Start()
{
    const PyreManager* pyre = PyreManager::Instance();
    const struct {
        engine::Button* tile;
        FeatureSwitches feature;
        void (HomeScreen::*action)();
    } modes[] = {{korbitBtn(), FeatureSwitches::FEATURE_DRAV, &HomeScreen::OnClick_EnterDRAV},
                 {manageFranchiseBtn(), FeatureSwitches::FEATURE_FRANCHISE, &HomeScreen::OnClick_FranchiseScreen}};
    for (const auto& mode : modes) {
        if (pyre && pyre->IsFeatureDisabled(mode.feature)) {
            mode.tile->SetInteractable(false);
            Utility::SetSaturation(mode.tile, false);
        } else
            mode.tile->onClick.Add(this, mode.action);
    }
    getLatestBtn()->onClick.Add(this, &HomeScreen::OnClick_GetNewsScreen);
    loginBtn()->onClick.Add(this, [] { ManualLogin(); });
    if (personaSelectionBtn())
        personaSelectionBtn()->onClick.Add(this, &HomeScreen::OnClick_PersonaSelectionBtn);
}

void HomeScreen::AnimateHomeScreenTuples()
{
    double delay = 0;
    for (QQuickItem* tile : tiles()) {
        engine::Tween::KillAll(tile);
        tile->setProperty("slide", -width());
        tile->setVisible(true);
        engine::Tween::Property(tile, "slide", 0, animationSpeed()).SetDelay(delay).SetEase(QEasingCurve::OutCubic);
        delay += tileAnimationDelay();
    }
}

void HomeScreen::SetLoginButtonActive(bool isActive)
{
    SetBottomPadding(isActive ? 300 : 30);
    loginBtn()->setVisible(isActive);
}

void HomeScreen::OnClick_EnterDRAV()
{
    if (!IsSignedIn()) {
        ManualLogin();
        return;
    }
    const QString userId = AuthenticationStorage::GetUserId();
    const QString key = "IsValidDRAVUser_" + userId + "_" + AuthenticationStorage::GetSelectedPersonaId(userId);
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
    GameManager::onExitToRoot.Add(this, [abandoned](GameManager::EExitToRootOption) { *abandoned = true; });
    const auto settled = [abandoned] { return *abandoned || !IsSignedIn() || IsDataIn(); };
    co_await engine::Until(settled);
    GameManager::onExitToRoot.Remove(this);
    if (*abandoned || !IsSignedIn()) {
        engine::log::Info("[HomeScreen] The card-team entry was abandoned");
        game->HideLoadingScreen();
        co_return;
    }
    if (UIManager* ui = game->GetUIManager())
        ui->topBarDisplay()->UpdateWalletDisplay();
    game->SwitchState(EStateKey::Korbit, StateAdditionalData(EStateKey::Menu, true));
    game->HideLoadingScreen();
}

void HomeScreen::OnClick_FranchiseScreen()
{
    // The leagues are fetched and shown by the franchise mode's own states once a player is signed in.
    if (!IsSignedIn())
        ManualLogin();
}

void HomeScreen::OnClick_GetNewsScreen()
{
    const Environment* environment = NetworkManager::GetEnvironment();
    const QString year = environment && environment->Settings ? environment->Settings->DataServerYear : QString();
    if (NetworkManager* network = NetworkManager::Instance())
        network->OpenURL(m_newsHost + "/games/brennic-tovar/brennic-tovar-" + year + "/news", false);
}

void HomeScreen::OnClick_PersonaSelectionBtn()
{
    if (GameManager* game = GameManager::Instance()) {
        game->HideLoadingScreen();
        if (UIManager* ui = game->GetUIManager())
            ui->OnClick_PersonaSelectionBtn();
    }
}

} // namespace trelm
