#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "gateway/signin/AccountRecords.h"

namespace trelm {

/// The player's page, sliding in from the right over the home page: the chosen persona, the links about the app,
/// the data-sharing switch and the sign-out.
class ProfileScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, onAnimationDuration, 0.5)
    SCENE_VALUE(double, offAnimationDuration, 0.3)
    SCENE_REF(engine::Button, exitButton)
    SCENE_REF(engine::Button, personaSelectionButton)
    SCENE_REF(engine::Button, latestNewsButton)
    SCENE_REF(engine::Button, kivoHelpButton)
    SCENE_REF(engine::Button, aboutButton)
    SCENE_REF(engine::Button, userAgreementButton)
    SCENE_REF(engine::Button, appearanceButton)
    SCENE_REF(engine::Button, privacyPolicyButton)
    SCENE_REF(engine::Button, rateTheAppButton)
    SCENE_REF(engine::Button, logOutButton)
    SCENE_REF(engine::Button, dataSharingButton)
    SCENE_OPTIONAL_REF(QQuickItem, appearanceNewTag)
    SCENE_REF(engine::Picture, personaImage)
    SCENE_REF(engine::Label, personaNameText)
    SCENE_REF(engine::Label, userNameText)
    /// How far right of its place the page stands, in canvas units.
    SCENE_STATE(double, slide, SetSlide, 0)
    SCENE_STATE(bool, isSharingData, SetSharingData, true)
    /// The maker's sites, which the links open.

public:
    using Component::Component;

    void ToggleScreen(bool state);
    void SetupPersona();
    void SetProfileScreen(const QString& selectedPersonaIcon, const PersonalStaticData& selectedPersona);

    void OnExitProfile();
    void OnClick_PersonaSelection();
    void OnClick_Appearance();
    void OnClick_ShowAbout();
    void OnClick_LogOut();
    void OnClick_DataSharing();

protected:
    void Awake() override;
    void Start() override;

private:
    void On();
    void Off();
    void OpenPage(const QString& address, bool external);
};

} // namespace trelm
