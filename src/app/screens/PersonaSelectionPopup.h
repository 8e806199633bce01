#pragma once

#include "PersonaTuple.h"

#include "ui/popup/PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "gateway/signin/AccountRecords.h"

#include <QPointer>

namespace trelm {

/// The account's personas, one row each, of which the player marks one and confirms it. The first choice after
/// sign-in cannot be closed away; later the popup changes the persona.
class PersonaSelectionPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    /// The resource path of a row's view.
    SCENE_VALUE(QString, personaButtonPrefab)
    SCENE_REF(QQuickItem, prefabListParent)
    SCENE_LIST(engine::Button, closeBtn)
    SCENE_OPTIONAL_REF(QQuickItem, crossBtn)
    SCENE_REF(engine::Button, confirmSelectionBtn)
    SCENE_OPTIONAL_REF(engine::Label, confirmSelectionText)
    SCENE_REF(engine::Label, titleText)
    SCENE_STATE(bool, isLocked, SetLocked, true)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnClick_Close() override;

    void OnPersonaSelected(PersonaTuple* personaTuple, const PersonalStaticData& personaData,
                           const QString& personaIcon);
    void OnClick_ConfirmSelection();
    void HandlePersonaConfirmStatus();

    const QList<PersonaTuple*>& Rows() const { return m_rows; }

protected:
    void Start() override;

private:
    void SetClosingLocked(bool locked);
    /// Neither on the home page nor before the first screen: the choice there is the way on.
    static bool MayCloseHere();
    void ShowToastAndClose(const QString& key, bool isSuccess);
    /// The profile page, beneath, shows the new persona at once.
    void ShowOnProfile() const;
    /// A sign-in that ends without success while the popup is up: the popup goes, so that the reason shows. One that
    /// succeeds after the persona's code came closes it, and the player is told whom they now play as.
    void OnLoginStateChanged(bool isLoggedIn);

    std::optional<PersonalStaticData> m_selectedPersona;
    QString m_selectedPersonaIcon;
    QPointer<PersonaTuple> m_selectedPersonaTuple;
    QString m_currentPersonaId;
    /// The chosen persona's code has come; the sign-in with it has not ended yet.
    bool m_isAwaitingSignIn = false;
    QList<PersonaTuple*> m_rows;
};

} // namespace trelm
