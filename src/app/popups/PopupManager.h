#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "ui/popup/PopUpData.h"

#include <QPointer>

namespace trelm {

struct NetworkError;

/// Opens popups from their requests, and is the parent of their windows. The newest window is on top.
class PopupManager : public engine::Component, public engine::Singleton<PopupManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null when the request was queued or could not be opened.
    PopUpWindowBase* OpenPopUp(std::shared_ptr<PopUpData> popUpData, bool shouldQueue = false);

    /// `Open<GenericPopupData>("L_Error", message, ButtonInfo{"L_ok_CTA"})`: makes the request and opens it at once.
    template <typename Request = PopUpData, typename... Args>
    PopUpWindowBase* Open(Args&&... arguments)
    {
        return OpenPopUp(std::make_shared<Request>(std::forward<Args>(arguments)...));
    }

    /// Closes the top window. Of the queued requests the latest is shown first.
    void ClosePopUp(bool showNextPopup);
    /// Closes that window, if it is open, wherever it lies in the stack.
    void CloseWindow(PopUpWindowBase* window);
    void ClosePopupAndStopQueue();

    /// Shows nothing while offline: the no-internet popup speaks for that.
    void DisplayServerErrorPopup(const NetworkError& error, std::function<void()> onCloseAction = {});

    PopUpWindowBase* currentActivePopup() const;
    bool IsPopupShowing() const;
    bool IsSelectedPopupOpened(EPopupType type) const;
    /// Whether the top popup is one that the back action must leave open.
    bool IsForcedBlockPopupShowing() const;

    static engine::Template* GetPrefab(EPopupType popupType);

protected:
    void Awake() override { WakeSingleton(); }

private:
    PopUpWindowBase* Show(const std::shared_ptr<PopUpData>& popUpData);

    QList<QPointer<QObject>> m_activePopupWindows;
    QList<std::shared_ptr<PopUpData>> m_queuedPopUpWindows;
};

} // namespace trelm
