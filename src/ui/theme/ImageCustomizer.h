#pragma once

#include "GUIHandler.h"

#include "engine/widgets/Picture.h"

namespace trelm {

/// Gives a picture its colour, its picture or both for the colour mode. It drives the picture it sits in unless
/// told another.
class ImageCustomizer : public GUIHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class ImageMode { ColorChange, ImageSwitch, ImageAndColorChange };
    Q_ENUM(ImageMode)

private:
    SCENE_VALUE(ImageMode, imageMode, ImageMode::ColorChange)
    SCENE_VALUE(QString, lightModeImage)
    SCENE_VALUE(QString, darkModeImage)
    SCENE_VALUE(QColor, lightModeColor, 2, 2, 2)
    SCENE_VALUE(QColor, darkModeColor, 255, 255, 255)
    SCENE_OPTIONAL_REF(engine::Picture, image)

public:
    using GUIHandler::GUIHandler;

    void HandleColorModeSwitch(EColorMode mode) override;
};

} // namespace trelm
