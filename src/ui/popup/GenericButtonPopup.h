#pragma once

#include "ButtonData.h"
#include "PopUpWindowBase.h"

namespace trelm {

/// A title, a description and up to three buttons whose actions are handed the window, to close or keep it.
class GenericButtonPopup : public PopUpWindowBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Label, headerText)
    SCENE_REF(engine::Label, discText)
    SCENE_REF(trelm::ButtonData, leftBtn)
    SCENE_OPTIONAL_REF(trelm::ButtonData, rightBtn)
    SCENE_OPTIONAL_REF(trelm::ButtonData, centerBtn)

public:
    /// How long a closed window stays before it goes, whatever its closing does.
    static constexpr double kDestroyDelay = 0.5;

    using PopUpWindowBase::PopUpWindowBase;

    void OnPopupOpen(std::shared_ptr<PopUpData> popUpData) override;
    void OnPopupClose() override;

protected:
    void Start() override;

private:
    void Run(std::function<void(PopUpWindowBase*)> GenericButtonPopupData::*action);

    std::shared_ptr<GenericButtonPopupData> m_data;
};

} // namespace trelm
