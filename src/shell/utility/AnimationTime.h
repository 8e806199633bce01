#pragma once

class QObject;

/// How long a scene's animation has still to play.
namespace trelm::Utility {

/// The seconds left in the animation that plays on layer `layerIndex` of `animator`. Its layers are the animations
/// declared directly in it, in the scene's order; a group plays as one. The time left is one loop's length times
/// what remains of the loop under way; an animation at a loop's start or end has a whole loop left. No animator,
/// no such layer or an animation with no length gives 0.
double GetRemainingAnimationTime(const QObject* animator, int layerIndex);

} // namespace trelm::Utility
