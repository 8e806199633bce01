/*
 * Extends the base window with a message and callbacks: the request taken on opening is held for
 * the button taps and close handlers that come later.
 */
#pragma once

#include "ButtonData.h"
#include "PopUpWindowBase.h"

namespace trelm {

/// A title, a message, up to two buttons and close buttons.
class GenericPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, headerText)
    SCENE_REF(engine::Label, discText)
    SCENE_REF(trelm::ButtonData, button1)
    SCENE_REF(trelm::ButtonData, button2)
    SCENE_LIST(engine::Button, closeBtn)
    SCENE_OPTIONAL_REF(QQuickItem, closeBtnObj)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnClick_Close() override;
    void OnPopupClose() override;

protected:
    void Start() override;

private:
    void SetUp(ButtonData* button, const ButtonInfo& info);

    // Null before opening or after a request of another type; the close callbacks are then
    // skipped.
    std::shared_ptr<GenericPopupData> m_data;
};

} // namespace trelm
