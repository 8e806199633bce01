/*
 * Keeps one unowned shell pointer, which the setter overwrites and the getter returns.
 */
#include "Shell.h"

namespace trelm {

namespace {
IShell* g_shell = nullptr;
}

IShell* RegisteredShell()
{
    return g_shell;
}

void SetShell(IShell* shell)
{
    g_shell = shell;
}

} // namespace trelm
