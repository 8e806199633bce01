#pragma once

#include "devtools/samples/KivoAuthNFFExample.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace trelm::devtools {

/// A placeholder screen beside the browser sign-in sample: its buttons are bound but do nothing.
class KivoAuthDummyUI : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(trelm::devtools::KivoAuthNFFExample, kivoAuth)
    SCENE_OPTIONAL_REF(engine::Label, codeTextInput)
    SCENE_REF(engine::Button, loginLogoutButton)
    SCENE_REF(engine::Button, processButton)

public:
    using engine::Component::Component;

    void OnLoginLogoutButtonClicked() {}
    void ProcessLoginToken() {}
    void SetButtonState() {}

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace trelm::devtools
