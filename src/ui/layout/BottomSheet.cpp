/*
 * Opens and closes the sheet by animating sheetOffset, towards 0 on enable and towards the canvas
 * height on Off.
 */
#include "BottomSheet.h"

#include "engine/app/Application.h"
#include "engine/core/Tween.h"

namespace trelm {

void BottomSheet::OnEnable()
{
    if (!popupContent())
        return;
    engine::Tween::Property(this, "sheetOffset", 0, m_onAnimationDuration).SetEase(engine::OutBack(m_amplitude));
}

void BottomSheet::Off()
{
    if (!popupContent())
        return;
    // An opening slide still running would otherwise pull the offset back towards 0.
    engine::Tween::KillAll(this);
    engine::Tween::Property(this, "sheetOffset", engine::Application::Get().CanvasHeight(), m_offAnimationDuration)
        .SetEase(QEasingCurve::InCubic)
        .OnComplete(Guarded([this] {
            // Only after the slide, so the sheet stays alive while moving.
            if (m_destroyOnClose)
                engine::Destroy(this);
            else
                SetActive(false);
        }));
}

} // namespace trelm
