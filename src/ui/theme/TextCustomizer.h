#pragma once

#include "GUIHandler.h"

#include "engine/widgets/Label.h"

namespace trelm {

/// Gives a label its colour for the colour mode; the label it sits in unless told another.
class TextCustomizer : public GUIHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, lightModeColor, 255, 255, 255)
    SCENE_VALUE(QColor, darkModeColor, 0, 0, 0)
    SCENE_OPTIONAL_REF(engine::Label, textLabel)

public:
    using GUIHandler::GUIHandler;

    void HandleColorModeSwitch(EColorMode mode) override;
    Q_INVOKABLE void RefreshColorTheme() { HandleColorModeSwitch(ColorModeSwitcher::GetCurrentColorMode()); }
};

} // namespace trelm
