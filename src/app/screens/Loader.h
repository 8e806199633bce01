#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"

namespace trelm {

/// The app-wide busy overlay. Calls are not counted: one hide ends every show before it.
class Loader : public engine::Component {
    Q_OBJECT
    // "Loader" is taken by Qt Quick.
    QML_NAMED_ELEMENT(LoadingOverlay)
    SCENE_REF(engine::Label, loaderText)
    SCENE_REF(QQuickItem, loader)
    /// Degrees a second.
    SCENE_VALUE(double, rotationSpeed, 100)

public:
    /// With a duration it hides by itself. While it is shown, only the message changes.
    void ShowLoader(const QString& message = "L_LOADING", double duration = 0);
    void StopLoader();
    void HideLoader();
    /// Keeps the shown overlay up beneath the popups: the screen stays covered while the popup on top takes the
    /// taps. The next hide puts it back above them.
    void SinkBeneathPopups();

    bool isLoading = false;

private:
    void ResetSpinner();
    void Raise();

    bool m_isSunk = false;
    double m_raisedZ = 0;

    engine::RoutineHandle m_loaderCoroutine;
};

} // namespace trelm
