#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

#include <QImage>

#include <memory>

namespace trelm::devtools {

/// Turns a card's two image references, main picture and frame, into download addresses by the card-image rules and
/// shows what comes back.
class TestScript : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Picture, rawImage)
    SCENE_REF(engine::Picture, rawImage2)
    SCENE_REF(QQuickItem, rTransform)
    SCENE_REF(engine::Label, mainImageText)
    SCENE_REF(engine::Label, frameImageText)
    /// The last address made by each rule.
    SCENE_STATE(QString, generatedCdnUrl, SetGeneratedCdnUrl)
    SCENE_STATE(QString, generatedSwapUrl, SetGeneratedSwapUrl)

public:
    explicit TestScript(QQuickItem* parent = nullptr) : engine::Component(parent) {}

    Q_INVOKABLE void Reload();
    /// Switches the height of `rTransform` between 1071 and 935.
    Q_INVOKABLE void Toggle();

    /// The texture goes into `texture`, which stays null when there is none.
    engine::Routine GenerateCDNUrls(QString reference, std::shared_ptr<QImage> texture);
    engine::Routine DownloadImage(QString address, std::shared_ptr<QImage> texture);

    /// The content servers' address followed by the year's folder.
    static QString BaseAddress();

    bool isFullSize = true;

protected:
    void Start() override { Reload(); }

private:
    engine::Routine Load();
};

} // namespace trelm::devtools
