/*
 * Registers itself on waking, ahead of any later scene load.
 */
#include "app/utility/DontDestroyOnLoadObject.h"

#include "engine/scene/Scenes.h"

namespace trelm {

void DontDestroyOnLoadObject::Awake()
{
    engine::scenes::DontDestroyOnLoad(this);
}

} // namespace trelm
