/*
 * Binds both buttons' clicks at start and, on destroy, removes the login button's handler if that
 * button is still there.
 */
#include "devtools/samples/KivoAuthDummyUI.h"

namespace trelm::devtools {

void KivoAuthDummyUI::Start()
{
    loginLogoutButton()->onClick.Add(this, &KivoAuthDummyUI::OnLoginLogoutButtonClicked);
    processButton()->onClick.Add(this, [this] { ProcessLoginToken(); });
}

void KivoAuthDummyUI::OnDestroy()
{
    if (loginLogoutButton())
        loginLogoutButton()->onClick.Remove(this, &KivoAuthDummyUI::OnLoginLogoutButtonClicked);
}

} // namespace trelm::devtools
