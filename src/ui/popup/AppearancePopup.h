#pragma once

#include "PopUpWindowBase.h"

#include "engine/widgets/Button.h"

namespace trelm {

/// The choice of colour mode: light, dark or the phone's, applied only when the player confirms it.
class AppearancePopup : public trelm::PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, lightButton)
    SCENE_REF(engine::Button, darkButton)
    SCENE_REF(engine::Button, systemDefaultButton)
    SCENE_REF(engine::Button, applyButton)
    SCENE_OPTIONAL_REF(engine::Button, closeButton)
    /// The mode that the toggles show as chosen: an `EColorMode` value.
    SCENE_STATE(int, currentSelectedMode, SetCurrentSelectedMode, 2)

public:
    using PopUpWindowBase::PopUpWindowBase;

    void SelectMode(int mode);
    void Apply();

protected:
    void Start() override;
};

} // namespace trelm
