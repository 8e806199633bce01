#pragma once

#include "PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A lost connection. Retry is offered only after a short countdown, so that it is not tapped again at once.
class NoInternetPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, retryBtn)
    SCENE_REF(engine::Label, retryText)
    SCENE_VALUE(QString, retryCTAString, "L_RETRY_CTA")

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    /// Another request that failed while this popup is up waits on the same Retry.
    void JoinRetry(std::function<void()> retry);
    /// Whether something waits on Retry: then only Retry closes the popup, not Back nor a drag.
    bool HoldsRetry() const;
    void OnDragHandler(const DragGestureData& dragData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnRetry();
    void RefreshLabel();

    std::shared_ptr<NoInternetPopupData> m_popupData;
    double m_retryTimer = 1;
    bool m_isCountingDown = false;
};

} // namespace trelm
