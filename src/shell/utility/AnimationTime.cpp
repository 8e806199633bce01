#include "shell/utility/AnimationTime.h"

// Qt's private animation headers still use the signal keyword that this build switches off.
#define emit
#include <QtQuick/private/qquickanimation_p.h>
#undef emit

namespace trelm::Utility {

double GetRemainingAnimationTime(const QObject* animator, int layerIndex)
{
    if (!animator || layerIndex < 0)
        return 0;
    const QList<QQuickAbstractAnimation*> layers =
        animator->findChildren<QQuickAbstractAnimation*>(Qt::FindDirectChildrenOnly);
    if (layerIndex >= layers.size())
        return 0;
    QQuickAbstractAnimation* layer = layers[layerIndex];
    const int loopLength = layer->duration();
    if (loopLength <= 0)
        return 0;
    // The time into the loop under way; a loop just begun or just ended leaves the whole of one.
    const int intoLoop = layer->currentTime() % loopLength;
    return (loopLength - intoLoop) / 1000.0;
}

} // namespace trelm::Utility
