#include "app/screens/PersonaSelectionPopup.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"
#include "app/screens/ProfileScreen.h"
#include "shell/utility/Utility.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "gateway/client/AuthNetworkManager.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/signin/AuthenticationManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "ui/toast/ToastManager.h"

#include <algorithm>

namespace trelm {

void PersonaSelectionPopup::Start()
{
    for (engine::Button* button : closeBtn()) {
        button->onClick.Remove(this);
        button->onClick.Add(this, &PersonaSelectionPopup::OnClick_Close);
    }
    confirmSelectionBtn()->onClick.Remove(this);
    confirmSelectionBtn()->onClick.Add(this, &PersonaSelectionPopup::OnClick_ConfirmSelection);
    AuthNetworkManager::OnPersonaConfirm.Add(this, &PersonaSelectionPopup::HandlePersonaConfirmStatus);
    AuthenticationManager::LoginStateChanged.Add(this, &PersonaSelectionPopup::OnLoginStateChanged);
}

void PersonaSelectionPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    setVisible(true);
    PopUpWindowBase::OnPopupOpen(popUpData);
    if (const auto data = std::dynamic_pointer_cast<PersonaPopupData>(popUpData); data && confirmSelectionText())
        confirmSelectionText()->SetKey(data->actionButtonText);
    GameManager* game = GameManager::Instance();

    const NetworkManager* network = NetworkManager::Instance();
    const std::vector<PersonalStaticData> personas =
        network ? network->GetPersonaList() : std::vector<PersonalStaticData>();
    if (personas.empty()) {
        engine::log::Warning("No personas available to display.");
        // Through the manager, so that the window leaves its stack and does not hold up the explanation.
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ClosePopUp(false);
            popups->OpenPopUp(
                std::make_shared<GenericPopupData>("L_No_Persona", "L_No_Persona_Desc", ButtonInfo{"L_ok_CTA"}));
        }
        return;
    }
    const engine::Template prefab(m_personaButtonPrefab);
    const auto icon = [game](const PersonalStaticData& persona) {
        return game ? game->GetSpriteFromPlatformNamespace(persona.namespaceName, NetworkManager::GetEnvironment())
                    : QString();
    };
    for (const PersonalStaticData& persona : personas) {
        auto* row = prefab.Instantiate<PersonaTuple>(prefabListParent());
        if (!row)
            continue;
        m_rows.append(row);
        row->SetPersonaDetail(persona, icon(persona),
                              [this](PersonaTuple* tuple, const PersonalStaticData& data, const QString& sprite) {
                                  OnPersonaSelected(tuple, data, sprite);
                              });
    }

    // A lone persona is the choice already; with none marked there is nothing to confirm.
    if (m_rows.size() == 1 && !m_selectedPersona)
        m_rows.front()->OnClick_Persona();
    confirmSelectionBtn()->SetInteractable(m_selectedPersona.has_value());

    SetClosingLocked(true);
    const QString userId = AuthenticationStorage::GetUserId();
    if (userId.isEmpty())
        return;
    m_currentPersonaId = AuthenticationStorage::GetSelectedPersonaId(userId);
    // A stored persona that the account no longer lists is no choice made: this is the first one.
    if (std::ranges::none_of(
            personas, [&](const PersonalStaticData& persona) { return persona.personaId == m_currentPersonaId; }))
        m_currentPersonaId.clear();
    if (m_currentPersonaId.isEmpty())
        return;
    titleText()->SetKey("L_Update_Persona");
    // A change may be given up: the close controls show everywhere, though on home they close nothing, and a sheet
    // dragged down there and refused comes back up.
    SetClosingLocked(false);
}

bool PersonaSelectionPopup::MayCloseHere()
{
    const GameManager* game = GameManager::Instance();
    return game && game->CurrentStateKey() != EStateKey::None && game->CurrentStateKey() != EStateKey::Menu;
}

void PersonaSelectionPopup::SetClosingLocked(bool locked)
{
    SetLocked(locked);
    for (engine::Button* button : closeBtn())
        button->SetInteractable(!locked);
    if (crossBtn())
        crossBtn()->setVisible(!locked);
    // Drags reach the sheet through the UI manager, not through its own item: the gesture itself is held, so that a
    // choice that cannot be closed is not dragged off the screen and left there.
    if (dragGesture()) {
        dragGesture()->setEnabled(!locked);
        dragGesture()->SetCanUseGesture(!locked);
    }
}

void PersonaSelectionPopup::OnClick_Close()
{
    if (isLocked() || !MayCloseHere())
        return;
    PopUpWindowBase::OnClick_Close();
}

void PersonaSelectionPopup::OnPersonaSelected(PersonaTuple* personaTuple, const PersonalStaticData& personaData,
                                              const QString& personaIcon)
{
    if (m_selectedPersonaTuple && m_selectedPersonaTuple != personaTuple)
        m_selectedPersonaTuple->SetSelected(false);
    m_selectedPersonaTuple = personaTuple;
    m_selectedPersona = personaData;
    m_selectedPersonaIcon = personaIcon;
    confirmSelectionBtn()->SetInteractable(true);
}

void PersonaSelectionPopup::OnClick_ConfirmSelection()
{
    if (!m_selectedPersona) {
        engine::log::Info("[PersonaSelectionPopup] No persona is marked to confirm");
        return;
    }
    if (m_currentPersonaId.isEmpty() || m_currentPersonaId != m_selectedPersona->personaId) {
        engine::log::Info("[PersonaSelectionPopup] Confirming the persona {0}", m_selectedPersona->personaId);
        if (NetworkManager* network = NetworkManager::Instance())
            network->ConfirmPersonaSelection(m_selectedPersona->personaId);
        return;
    }
    ShowToastAndClose("L_Same_Persona", true);
}

void PersonaSelectionPopup::HandlePersonaConfirmStatus()
{
    if (!m_selectedPersona) {
        if (ToastManager* toasts = ToastManager::Instance())
            toasts->ShowToast(Utility::GetLocalizedText("L_Persona_Update_Failed_Toast"), ToastType::Error);
        return;
    }
    if (m_currentPersonaId == m_selectedPersona->personaId && !m_currentPersonaId.isEmpty()) {
        ShowToastAndClose("L_Same_Persona", true);
        return;
    }
    // Whom the player plays as is told once the sign-in with this persona has succeeded: its later steps may fail.
    m_isAwaitingSignIn = true;
}

void PersonaSelectionPopup::ShowOnProfile() const
{
    GameManager* game = GameManager::Instance();
    UIManager* ui = game ? game->GetUIManager() : nullptr;
    if (auto* profile = ui ? qobject_cast<ProfileScreen*>(ui->profileScreen()) : nullptr)
        profile->SetProfileScreen(m_selectedPersonaIcon, *m_selectedPersona);
}

void PersonaSelectionPopup::ShowToastAndClose(const QString& key, bool isSuccess)
{
    if (ToastManager* toasts = ToastManager::Instance())
        toasts->ShowToast(Utility::GetLocalizedText(key) + " : " + m_selectedPersona->name,
                          isSuccess ? ToastType::Success : ToastType::Error);
    if (PopupManager* popups = PopupManager::Instance(); popups && !isClosing())
        popups->ClosePopUp(true);
}

void PersonaSelectionPopup::OnLoginStateChanged(bool isLoggedIn)
{
    if (isLoggedIn && std::exchange(m_isAwaitingSignIn, false) && m_selectedPersona) {
        ShowOnProfile();
        // Told with "Login Successful", once the data that the sign-in asks for at start is in, by a menu that
        // may not be there yet.
        UIManager::TellOnceSignedIn(Utility::GetLocalizedText(m_currentPersonaId.isEmpty()
                                                                  ? "L_Persona_Selected_Toast"
                                                                  : "L_Persona_Updated_Toast") +
                                    " : " + m_selectedPersona->name);
        if (PopupManager* popups = PopupManager::Instance(); popups && !isClosing())
            popups->ClosePopUp(true);
        return;
    }
    if (!isLoggedIn)
        m_isAwaitingSignIn = false;
    if (isLoggedIn || isClosing())
        return;
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->currentActivePopup() == this)
        popups->ClosePopUp(false);
}

} // namespace trelm
