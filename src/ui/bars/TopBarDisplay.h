#pragma once

#include "ui/buttons/NimbButtonHandler.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Toggle.h"

namespace trelm {

/// The app bar: the wallet, the screen's title or the home logo, the back, profile and franchise help buttons,
/// and the app-wide back action with its question before leaving the app.
class TopBarDisplay : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, coinText)
    SCENE_REF(engine::Label, pointsText)
    SCENE_REF(engine::Label, trainingText)
    SCENE_REF(engine::Label, titleText)
    SCENE_LIST(engine::Button, cheatButtons)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, backButton)
    SCENE_OPTIONAL_REF(engine::Picture, backButtonIcon)
    SCENE_REF(QQuickItem, homeLogo)
    SCENE_VALUE(QString, backArrowSprite, "icons/back.svg")
    SCENE_VALUE(QString, homeLogoSprite, "icons/home.svg")
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, profileButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, franchiseHelpButton)

public:
    static inline const QString korbitLogo = "L_korbit_CTA";
    static inline const QString compareLogo = "L_compare_CTA";
    static inline const QString binderLogo = "L_Binder";
    static inline const QString auctionHubLogo = "L_auction_Hub_CTA";
    static inline const QString setsLogo = "L_sets_CTA";
    static inline const QString setRedemptionLogo = "L_set_redemption_CTA";
    static inline const QString franchiseLogo = "L_FRANCHISE_CTA";
    static inline const QString rewardLogo = "L_reward_CTA";

    using Component::Component;

    /// An empty key shows the home logo; a name that is no key shows as it stands.
    Q_INVOKABLE void UpdateTitle(const QString& titleKey, bool showBackButton, bool showBackBtnHomeIcon = false);
    /// Shows the wallet's balances once it holds all three currencies; none without a wallet.
    void UpdateWalletDisplay();
    void ToggleProfileButton(bool isInteractable);
    void ToggleFranchiseHelpBtn(bool isInteractable);

    void OnClick_ProfileScreen();
    void FranchiseHelpButtonClick();

    /// A panel shown over its screen, which Back closes before it leaves the screen, for as long as the owner lives:
    /// the taker closes what it has open and says so, or says it has nothing open. The latest taker is asked first.
    static void AddBackTaker(QObject* owner, std::function<bool()> take);
    /// Closes the top popup, steps back, or asks before leaving the app.
    Q_INVOKABLE void NavigateBack();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A row of tabs of which one is highlighted; screens attach actions by the tab's index.
class TopNavigationBarButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(trelm::NimbButtonHandler* buttonHandler MEMBER ButtonHandler)
    Q_PROPERTY(engine::Toggle* toggle MEMBER Toggle)

public:
    using QObject::QObject;

    QPointer<NimbButtonHandler> ButtonHandler;
    QPointer<engine::Toggle> Toggle;
};

class TopNavigationBar : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(trelm::TopNavigationBarButton, buttons)
    SCENE_VALUE(int, startIndex, 0)
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY sceneStateChanged)

public:
    using Component::Component;

    bool isInitialized() const { return m_isInitialized; }
    TopNavigationBarButton* currentHighlightedButton() const { return m_current; }
    int CurrentIndex() const { return int(m_buttons.indexOf(m_current.data())); }

    void OnClick_Button(TopNavigationBarButton* button);
    /// Highlights the tab as a tap would, without its other actions; an index outside the tabs does nothing.
    Q_INVOKABLE void NavigateTo(int defaultButtonIndex);
    void AssignButtonAction(int buttonIndex, const QObject* owner, std::function<void()> action);
    void RemoveButtonAction(int buttonIndex, const QObject* owner);
    NimbButtonHandler* GetTabButtonHandler(int buttonIndex) const;
    void ToggleCurrentScreen(bool isOn);

protected:
    void OnEnable() override;

private:
    bool IsTab(int buttonIndex) const;

    QPointer<TopNavigationBarButton> m_current;
    bool m_isInitialized = false;
};

} // namespace trelm
