#include "app/screens/Loader.h"

#include "shell/utility/Utility.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/widgets/Label.h"

#include <utility>

namespace trelm {

void Loader::ShowLoader(const QString& message, double duration)
{
    if (IsActiveSelf()) {
        Utility::SetLocalizedText(loaderText(), message);
        return;
    }
    engine::log::Info("Loader: " + message);
    SetActive(true);
    Utility::SetLocalizedText(loaderText(), message);

    ResetSpinner();
    engine::Tween::Property(loader(), "rotation", 360, 360 / m_rotationSpeed)
        .SetEase(QEasingCurve::Linear)
        .SetLoops(engine::Tween::kForever);

    if (duration > 0) {
        m_loaderCoroutine.Stop();
        m_loaderCoroutine = engine::After(this, duration, [this] { HideLoader(); });
    }
    isLoading = true;
}

void Loader::StopLoader()
{
    m_loaderCoroutine.Stop();
    HideLoader();
}

void Loader::HideLoader()
{
    engine::log::Info("Loader: Hiding loader");
    SetActive(false);
    ResetSpinner();
    isLoading = false;
    Raise();
}

void Loader::SinkBeneathPopups()
{
    if (!IsActiveSelf())
        return;
    if (!std::exchange(m_isSunk, true))
        m_raisedZ = z();
    // Below the popup layer, its sibling in the first scene, and still above every screen.
    setZ(-1);
}

void Loader::Raise()
{
    if (std::exchange(m_isSunk, false))
        setZ(m_raisedZ);
}

void Loader::ResetSpinner()
{
    // Qt's rotation turns clockwise for a positive angle, as the app's turn to -360 does with y up.
    engine::Tween::KillAll(loader());
    loader()->setRotation(0);
}

} // namespace trelm
