/*
 * Keeps a single table of hooks, built empty on first use.
 */
#include "shell/ShellHooks.h"

namespace trelm {

ShellHooks& Hooks()
{
    static ShellHooks hooks;
    return hooks;
}

} // namespace trelm
