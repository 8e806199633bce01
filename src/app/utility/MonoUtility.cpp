#include "app/utility/MonoUtility.h"

#include "app/Boot.h"
#include "app/GameManager.h"
#include "shell/utility/Utility.h"

#include "engine/scene/Scenes.h"

namespace trelm {

void MonoUtility::RestartApp()
{
    if (GameManager* game = GameManager::Instance())
        engine::Destroy(game);
    // Scene 0 brings a fresh game manager and start-up; the other managers stay and their new copies give way.
    StartCoroutine(Utility::CallFunctionAfterNextFrame([] { engine::scenes::Load(kStartUpScene); }));
}

} // namespace trelm
