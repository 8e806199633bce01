#pragma once

#include "GUIHandler.h"

#include "engine/widgets/Picture.h"

namespace trelm {

/// How a picture is drawn, apart from what it shows: its tint (transparent for none) and its saturation.
class PictureMaterial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(double saturation MEMBER saturation)

public:
    using QObject::QObject;

    /// Draws the picture so; no material draws it plain.
    static void Apply(const PictureMaterial* material, engine::Picture* picture);

    QColor tint = Qt::transparent;
    double saturation = 1;
};

/// Gives a picture its colour, its picture, both, or its material for the colour mode. It drives the picture it sits in
/// unless told another.
class ImageCustomizer : public trelm::GUIHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class ImageMode { ColorChange, ImageSwitch, ImageAndColorChange, MaterialSwitch };
    Q_ENUM(ImageMode)

private:
    SCENE_VALUE(ImageMode, imageMode, ImageMode::ColorChange)
    SCENE_VALUE(QString, lightModeImage)
    SCENE_VALUE(QString, darkModeImage)
    SCENE_VALUE(QColor, lightModeColor, 2, 2, 2)
    SCENE_VALUE(QColor, darkModeColor, 255, 255, 255)
    SCENE_OPTIONAL_REF(trelm::PictureMaterial, lightModeMaterial)
    SCENE_OPTIONAL_REF(trelm::PictureMaterial, darkModeMaterial)
    SCENE_OPTIONAL_REF(engine::Picture, image)

public:
    using GUIHandler::GUIHandler;

    void HandleColorModeSwitch(EColorMode mode) override;
};

} // namespace trelm
