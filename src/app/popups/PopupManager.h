#pragma once

#include "app/popups/PopupPrefabs.h"

#include "ui/popup/PopupHost.h"

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

#include <QPointer>

namespace trelm {

struct NetworkError;

/// Opens popups from their requests, and is the parent of their windows. The newest window is on top; of the
/// requests held back, the one queued last opens first.
class PopupManager : public engine::Component, public engine::Singleton<PopupManager>, public IPopupHost {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null when the request was queued or could not be opened.
    PopUpWindowBase* OpenPopUp(std::shared_ptr<PopUpData> popUpData, bool shouldQueue = false);

    /// Closes the top window; with `showNextPopup`, opens the next request that can be opened.
    void ClosePopUp(bool showNextPopup) override;
    /// Closes every window, top first, and drops the waiting requests. With `keepHeldRetry`, a no-internet window
    /// that something waits on stays: what lost the connection is asked again on its Retry.
    void ClosePopupAndStopQueue(bool keepHeldRetry = false);

    /// Shows nothing while offline: the no-internet popup speaks for that.
    void DisplayServerErrorPopup(const NetworkError& error, std::function<void()> onCloseAction = {});

    PopUpWindowBase* currentActivePopup() const;
    bool IsPopupShowing() const;
    bool IsSelectedPopupOpened(EPopupType type) const;
    /// Whether the top popup is one that the back action must leave open.
    bool IsForcedBlockPopupShowing() const;

    std::optional<engine::Template> GetPrefab(EPopupType popupType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Makes the window of the request and puts it on top; null, logged, when the kind has no usable template.
    PopUpWindowBase* Show(const std::shared_ptr<PopUpData>& popUpData);
    PopUpWindowBase* VisibleTop() const;
    void DropEndedWindows();

    QList<QPointer<PopUpWindowBase>> m_activePopupWindows;
    QList<std::shared_ptr<PopUpData>> m_queuedPopUpWindows;
    std::optional<SOPrefabHolder> m_popUpHolder;
};

} // namespace trelm
