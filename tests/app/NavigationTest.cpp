/*
 * Runs navigation and the game manager's services inside the started app. State changes asked of
 * the game object are queued, so a test lets a frame or a longer wait pass before it reads the
 * current state. Log lines captured in the fixture show what happened out of sight, such as how
 * often a scene was loaded. The later tests cover the key trail, the timer, platform icons, stored
 * settings, the response cache and what survives a restart or a scene load.
 */
#include "AppTest.h"

#include "app/UIManager.h"
#include "app/utility/MonoUtility.h"
#include "gateway/protocol/Environment.h"
#include "gateway/protocol/JsonManager.h"
#include "gateway/protocol/NetworkError.h"
#include "shell/utility/Utility.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

#include <QQmlComponent>

namespace {

using trelm::EStateKey;
using Option = trelm::GameManager::EExitToRootOption;

class NavigationTest : public AppTest {
protected:
    QQuickItem* Home() const { return game->GetUIManager()->homeScreen(); }
};

TEST_F(NavigationTest, TheRootLoadsTheMenuSceneOnceAndShowsHomeWheneverItResumes)
{
    ASSERT_TRUE(engine::scenes::IsLoaded(trelm::kMenuScene));
    ASSERT_EQ(game->CurrentStateKey(), EStateKey::Menu);
    EXPECT_TRUE(driver->Shows("wordmark"));

    driver->Wait(1.5);
    game->SwitchState(EStateKey::ProfileScreen, {EStateKey::Menu});
    Frame();
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::ProfileScreen);
    EXPECT_FALSE(Home()->isVisible());
    driver->Wait(1);
    // 1.5 seconds on the menu and 1 on the profile screen make 2.5, so entering the profile screen
    // does not reset the clock. The tolerance leaves room for the frames in between.
    EXPECT_NEAR(game->screenTime(), 2.5, 0.2); // since the menu was last entered

    game->ExitToRoot();
    Frame();
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::Menu);
    EXPECT_TRUE(Home()->isVisible());
    // The count is taken after the return to the menu: resuming it shows the home screen again
    // without loading the scene a second time.
    EXPECT_EQ(lines.count("Scene Menu loaded. Starting splash screen sequence."), 1);
}

TEST_F(NavigationTest, RequestsWaitForTheQueueAndRunInTheirOrder)
{
    game->SwitchState(EStateKey::ProfileScreen, {EStateKey::None});
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::Menu); // nothing happens at once
    Frame();
    // The return key changes before the back step of the same frame reads it.
    game->SwitchState(EStateKey::ProfileScreen, {EStateKey::Menu});
    // With its own key as the return key, the active state is only resumed by the back step, so
    // the profile screen stays current. Had PopState read either earlier key, None or Menu, it
    // would have ended on the menu.
    game->UpdateActiveBackState(EStateKey::ProfileScreen);
    game->PopState();
    Frame();
    EXPECT_EQ(game->CurrentStateKey(), EStateKey::ProfileScreen);

    QString current;
    QString previous;
    game->GetStateAndPreviousStateName(current, previous);
    EXPECT_EQ(current, "ProfileScreen");
    // The previous state is the one beneath on the chain, not the return key, which by now names
    // the profile screen itself.
    EXPECT_EQ(previous, "Menu");
}

TEST_F(NavigationTest, ExitToRootAfterANetworkErrorLeavesOnlyTheErrorPopupAndInputOn)
{
    game->SwitchState(EStateKey::ProfileScreen);
    Frame();
    // Two popups are stacked and a third is queued by the true argument, so the exit has to clear
    // both the open windows and the waiting requests before it shows its own popup.
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("L_Error", "First"));
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("L_Error", "Second"));
    popups->OpenPopUp(std::make_shared<trelm::InfoPopupData>("L_Error", "Waiting"), true);
    // An export had switched input off and the overlay on.
    game->GetUIManager()->ToggleRaycaster(false);
    game->ShowLoadingScreen();

    trelm::NetworkError error;
    error.ErrorMessage = "The league could not be refreshed";
    game->ExitToRoot(Option::NetworkError, error);
    driver->Wait(1);

    EXPECT_EQ(game->CurrentStateKey(), EStateKey::Menu);
    EXPECT_TRUE(engine::input::IsEnabled());
    EXPECT_FALSE(game->GetUIManager()->IsInputBlocked());
    EXPECT_FALSE(game->loader()->isLoading);
    ASSERT_TRUE(popups->IsSelectedPopupOpened(trelm::EPopupType::GenericPopup));
    EXPECT_TRUE(driver->Shows("\"The league could not be refreshed\""));
    EXPECT_FALSE(driver->Shows("\"First\""));
    EXPECT_FALSE(driver->Shows("\"Second\""));

    // Closing with true would open the next queued request, so an empty screen afterwards shows
    // that the queue was emptied too.
    popups->ClosePopUp(true);
    driver->Wait(1);
    EXPECT_FALSE(popups->IsPopupShowing()); // the waiting request went with the others
}

TEST_F(NavigationTest, TheTrailKeepsTheLatestThirtyKeys)
{
    game->AddKey("");
    EXPECT_EQ(game->GetAllKeysAsText("/"), "");
    // With 31 keys for 30 places the oldest, "1", drops out, and the text runs from "2" to "31".
    for (int index = 1; index <= 31; ++index)
        game->AddKey(QString::number(index));
    const QStringList keys = game->GetAllKeysAsText("/").split('/');
    EXPECT_EQ(keys.size(), 30);
    EXPECT_EQ(keys.first(), "2");
    EXPECT_EQ(keys.last(), "31");
}

TEST_F(NavigationTest, TheTimerTicksEverySecondOnceTheTextsAreIn)
{
    EXPECT_TRUE(game->IsLocalizationDataLoaded());
    EXPECT_EQ(trelm::Utility::GetLocalizedText("L_LOADING"), "Loading…");
    // The handler writes to this variable by reference, so it is declared before the owner and
    // outlives it: locals are destroyed in reverse order.
    int seconds = 0;
    QObject owner;
    trelm::GameManager::onTimerUpdate.Add(&owner, [&](int elapsed) { seconds += elapsed; });
    // The extra hundredth puts the third tick inside the wait, while the fourth is still almost a
    // second away. The handler adds up the elapsed values, so three ticks of one second give 3.
    driver->Wait(3.01);
    EXPECT_EQ(seconds, 3);
}

TEST_F(NavigationTest, ThePlatformIconIsFoundWhateverTheLetterCaseAndTheScenesFirstMatchWins)
{
    trelm::Environment environment;
    environment.UserPlatform[trelm::UserPlatformType::PS5].Namespace = "ps-net";
    environment.UserPlatform[trelm::UserPlatformType::PS5].PlatformName = "PS5";
    const auto icon = [](const char* type, const char* path) {
        return QVariantMap{{"NamespaceName", type}, {"Icon", path}};
    };
    // In key order the capitals would come first.
    game->setProperty("personaIcons", QVariantList{icon("XBSX", "icons/xbsx.svg"), icon("ps5", "icons/ps5.svg"),
                                                   icon("PS5", "icons/other.svg")});

    // The namespace leads to the PS5 entry of the environment, and that is compared with the rows
    // without regard to case. The row "ps5" stands before "PS5", so its icon is the one returned.
    EXPECT_EQ(game->GetSpriteFromPlatformNamespace("ps-net", &environment), "icons/ps5.svg");
    // The namespace itself is compared with its case: "PS-NET" is not "ps-net", so the result is
    // empty and a line is logged.
    EXPECT_EQ(game->GetSpriteFromPlatformNamespace("PS-NET", &environment), "");
    EXPECT_TRUE(lines.contains("No platform found for namespace: PS-NET"));
    EXPECT_EQ(game->GetSpriteFromPlatformNamespace("ps-net", nullptr), "");
}

TEST_F(NavigationTest, DataSharingIsOnUntilRefused)
{
    EXPECT_TRUE(trelm::GameManager::userSharingEnabled());
    trelm::GameManager::SetUserSharingEnabled(false);
    // The fallback of -1 tells a stored refusal, 0, from a setting that was never written.
    EXPECT_EQ(engine::settings::GetInt("userSharingEnabled", -1), 0);
    EXPECT_FALSE(trelm::GameManager::userSharingEnabled());
}

TEST_F(NavigationTest, TheAbilityDataIsHeldAndKeptInTheResponseCache)
{
    const auto abilities = std::make_shared<trelm::AbilityInfo>();
    game->SetAbilityInfo(abilities);
    EXPECT_EQ(game->abilityInfo, abilities);
    std::shared_ptr<trelm::AbilityInfo> cached;
    // The type of the out parameter tells the cache what to read the stored response as, so the
    // call succeeds only if SetAbilityInfo has written an entry for this API.
    EXPECT_TRUE(trelm::JsonManager::TryLoadFromCache(trelm::NetworkConfig::NetworkAPIs::getPlayerAbilityData, cached));
}

TEST_F(NavigationTest, ARestartBringsAFreshGameManagerWhileTheOtherManagersStay)
{
    // A QPointer turns null when its object is deleted, which is how the test can tell that the
    // old game manager really ended. After the restart the code goes through Instance(), because
    // the object that game named is gone.
    const QPointer<trelm::GameManager> before = game;
    const QPointer<trelm::PopupManager> popupsBefore = popups;
    game->AddKey("Settings");

    trelm::MonoUtility::Instance()->RestartApp();
    driver->Settle();

    ASSERT_TRUE(trelm::GameManager::Instance());
    EXPECT_FALSE(before);
    // "Settings" was added to the old manager's trail, so an empty trail shows that the new one
    // starts with its own.
    EXPECT_EQ(trelm::GameManager::Instance()->GetAllKeysAsText("/"), "");
    EXPECT_EQ(trelm::GameManager::Instance()->CurrentStateKey(), EStateKey::Menu);
    EXPECT_TRUE(driver->Shows("wordmark"));
    EXPECT_EQ(trelm::PopupManager::Instance(), popupsBefore.data()); // the first instance won
    EXPECT_EQ(engine::scenes::FindObjectsOfType<trelm::PopupManager>().size(), 1);
    EXPECT_FALSE(lines.contains("[Singleton] More than one singleton! Something went wrong."));
    ASSERT_NE(trelm::RegisteredShell(), nullptr);
    // A key added through the registered shell turns up in the new manager's trail, so the
    // registration has moved on from the deleted one.
    trelm::RegisteredShell()->AddKey("Again");
    EXPECT_EQ(trelm::GameManager::Instance()->GetAllKeysAsText("/"), "Again");
}

TEST_F(NavigationTest, AMarkedSceneOutlivesTheLoadsAfterIt)
{
    QQuickItem* menu = game->GetUIManager();
    QQmlComponent marker(&application->Qml());
    marker.setData("import Trelm.App\nDontDestroyOnLoadObject {}", {});
    auto* made = qobject_cast<QQuickItem*>(marker.create());
    ASSERT_NE(made, nullptr) << marker.errorString().toStdString();
    made->setParent(menu); // owned, and drawn, by the scene
    made->setParentItem(menu);
    // A QObject deletes its children, so the marker can outlive the load only if the menu it was
    // parented to does as well. Both are watched for that reason.
    const QPointer<QQuickItem> kept = made;
    const QPointer<QQuickItem> scene = menu;
    Frame();

    engine::scenes::Load(trelm::kMenuScene); // in place of every loaded scene
    driver->Settle();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(scene); // with all of its scene
}

} // namespace
