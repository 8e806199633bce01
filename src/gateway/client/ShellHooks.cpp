#include "gateway/client/ShellHooks.h"

namespace trelm {

ShellHooks& Hooks()
{
    static ShellHooks hooks;
    return hooks;
}

} // namespace trelm
