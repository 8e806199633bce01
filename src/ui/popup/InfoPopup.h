/*
 * Adds to the base window only the filling of two labels on opening and the wiring of the close
 * buttons on start.
 */
#pragma once

#include "PopUpWindowBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// A text to read, with close buttons.
class InfoPopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, popupTitle)
    SCENE_REF(engine::Label, popupMessage)
    SCENE_LIST(engine::Button, closeButton)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;

protected:
    void Start() override;
};

} // namespace trelm
