/*
 * Shows popups as a stack of windows and holds back requests that are to wait. OpenPopUp queues a
 * request if asked to while a window is up; otherwise Show instantiates the prefab, stacks the
 * window and then opens it with its data. Closing takes the topmost window and can bring up a
 * waiting request. Windows that have ended are dropped before each open or close, and questions
 * about what is showing look at the topmost window alone.
 */
#include "app/popups/PopupManager.h"

#include "app/GameManager.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/NetworkError.h"

#include "ui/popup/NoInternetPopup.h"
#include "ui/popup/PopUpWindowBase.h"

#include "engine/core/Log.h"

namespace trelm {

void PopupManager::Awake()
{
    WakeSingleton();
    // Only the instance that holds the singleton becomes the popup host. OnDestroy has the
    // matching test, so a second instance going away does not clear the host of the first.
    if (Instance() == this)
        SetPopupHost(this);
}

void PopupManager::OnDestroy()
{
    if (PopupHost() == this)
        SetPopupHost(nullptr);
    ForgetSingleton();
}

PopUpWindowBase* PopupManager::OpenPopUp(std::shared_ptr<PopUpData> popUpData, bool shouldQueue)
{
    if (!popUpData) {
        engine::log::Error("Getting null Popup Data");
        return nullptr;
    }
    engine::log::Info("[PopupManager] Opening Popup of type: {0}", engine::EnumName(popUpData->PopupType));
    DropEndedWindows();
    // A request that is not to be queued opens over the windows already up. Null is returned for a
    // queued request as well as a failed one, so callers cannot tell them apart by it.
    if (shouldQueue && !m_activePopupWindows.isEmpty()) {
        m_queuedPopUpWindows.append(std::move(popUpData));
        engine::log::Info("Popup Data added in queue");
        return nullptr;
    }
    return Show(popUpData);
}

PopUpWindowBase* PopupManager::Show(const std::shared_ptr<PopUpData>& popUpData)
{
    const EPopupType type = popUpData->PopupType;
    const std::optional<engine::Template> prefab = GetPrefab(type);
    if (!prefab) {
        engine::log::Error("No prefab found for popup type: {0}", engine::EnumName(type));
        return nullptr;
    }
    engine::log::Info("[PopupManager] Instantiating Popup of type: {0}", engine::EnumName(type));
    QQuickItem* made = prefab->Instantiate(this);
    auto* window = qobject_cast<PopUpWindowBase*>(made);
    // Also reached when the prefab's root is some other kind of item, which is then destroyed
    // rather than left on screen without an owner.
    if (!window) {
        if (made)
            engine::Destroy(made);
        return nullptr;
    }
    // Stacked before OnPopupOpen, so a window that closes itself or opens another from there is
    // already in its place.
    m_activePopupWindows.append(window);
    engine::log::Info("[PopupManager] Popup of type {0} instantiated and added to active stack.",
                      engine::EnumName(type));
    window->OnPopupOpen(popUpData);
    return window;
}

void PopupManager::DropEndedWindows()
{
    // A window that ended without the manager, as with its scene, would otherwise hold the stack for ever: nothing
    // beneath it could be closed, and every request would wait behind it.
    m_activePopupWindows.removeIf([](const QPointer<PopUpWindowBase>& window) { return !engine::IsAlive(window); });
}

void PopupManager::ClosePopUp(bool showNextPopup)
{
    DropEndedWindows();
    if (m_activePopupWindows.isEmpty()) {
        engine::log::Error("No popup available to close");
        return;
    }
    // Taken off the stack before its close runs, so a close action that opens or closes popups
    // does not meet this window again.
    const QPointer<PopUpWindowBase> top = m_activePopupWindows.takeLast();
    top->OnPopupClose();
    // The newest request comes first, and one whose window cannot be made is discarded. With A, B,
    // C waiting and no prefab for C, B is shown and A keeps waiting. With showNextPopup false the
    // queue is left as it is.
    while (showNextPopup && !m_queuedPopUpWindows.isEmpty()) {
        if (Show(m_queuedPopUpWindows.takeLast()))
            break;
    }
}

void PopupManager::ClosePopupAndStopQueue(bool keepHeldRetry)
{
    DropEndedWindows();
    if (m_activePopupWindows.isEmpty()) {
        engine::log::Warning("No popup available to close");
        return;
    }
    // The stacks are emptied first: a close action that closes everything again finds nothing left to close.
    QList<QPointer<PopUpWindowBase>> windows = std::exchange(m_activePopupWindows, {});
    m_queuedPopUpWindows.clear();
    if (keepHeldRetry) {
        // With X, an offline popup holding a retry, and Y open, the offline popup goes back on the
        // stack, then Y closes, then X.
        windows.removeIf([this](const QPointer<PopUpWindowBase>& window) {
            const auto* offline = qobject_cast<const NoInternetPopup*>(window.data());
            if (!offline || !offline->HoldsRetry())
                return false;
            m_activePopupWindows.append(window);
            return true;
        });
    }
    for (auto window = windows.crbegin(); window != windows.crend(); ++window) {
        if (engine::IsAlive(window->data())) // a close action may end the windows beneath
            (*window)->OnPopupClose();
    }
}

void PopupManager::DisplayServerErrorPopup(const NetworkError& error, std::function<void()> onCloseAction)
{
    const QString message = error.ErrorMessage.value_or(QString());
    const QString api = engine::EnumName(error.NetworkAPI);
    // Only the no-internet popup speaks for a lost connection, also before it has come up.
    const NetworkManager* network = NetworkManager::Instance();
    // Without a network manager the connection is unknown, and only an open no-internet popup
    // suppresses the error.
    if ((network && !network->IsInternetConnected()) || IsSelectedPopupOpened(EPopupType::NoInternetPopup)) {
        engine::log::Info("[PopupManager] Suppressing server error popup while offline. Error: {0} API: {1}", message,
                          api);
        return;
    }
    if (GameManager* game = GameManager::Instance(); game && game->loader())
        game->HideLoadingScreen();
    auto request = std::make_shared<GenericPopupData>("L_Error", message, ButtonInfo{"L_ok_CTA"});
    request->closeOnAction = true;
    request->onCloseAction = std::move(onCloseAction);
    OpenPopUp(request);
    engine::log::Error("Failed to fetch Data: {0} API: {1}", message, api);
}

PopUpWindowBase* PopupManager::currentActivePopup() const
{
    return m_activePopupWindows.isEmpty() ? nullptr : m_activePopupWindows.last().data();
}

PopUpWindowBase* PopupManager::VisibleTop() const
{
    PopUpWindowBase* top = currentActivePopup();
    // The const queries do not drop ended windows, so the top may be dead and is tested here; a
    // hidden top counts as not showing either.
    return engine::IsAlive(top) && top->IsActiveInHierarchy() ? top : nullptr;
}

bool PopupManager::IsPopupShowing() const
{
    return VisibleTop() != nullptr;
}

bool PopupManager::IsSelectedPopupOpened(EPopupType type) const
{
    const PopUpWindowBase* top = VisibleTop();
    return top && top->PopupType() == type;
}

bool PopupManager::IsForcedBlockPopupShowing() const
{
    if (IsSelectedPopupOpened(EPopupType::PersonaSelectionPopup)) {
        const GameManager* game = GameManager::Instance();
        // Choosing a persona blocks everywhere except on the profile screen; with no game manager
        // to ask, it blocks.
        return !game || game->CurrentStateKey() != EStateKey::ProfileScreen;
    }
    // Something waits on the no-internet popup's Retry; closing it otherwise would leave that waiting for ever.
    if (IsSelectedPopupOpened(EPopupType::NoInternetPopup)) {
        const auto* shown = qobject_cast<const NoInternetPopup*>(currentActivePopup());
        return shown && shown->HoldsRetry();
    }
    return IsSelectedPopupOpened(EPopupType::WhatsNewPopup);
}

std::optional<engine::Template> PopupManager::GetPrefab(EPopupType popupType)
{
    // Loaded on first use and then kept; after a failed load the next request tries again.
    if (!m_popUpHolder)
        m_popUpHolder = SOPrefabHolder::Load();
    if (!m_popUpHolder) {
        engine::log::Error("Prefab Holder asset not found in resource");
        return std::nullopt;
    }
    return m_popUpHolder->GetPrefab(popupType);
}

} // namespace trelm
