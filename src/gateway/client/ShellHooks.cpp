#include "gateway/client/ShellHooks.h"

namespace trelm {

ShellHooks& Shell()
{
    static ShellHooks hooks;
    return hooks;
}

} // namespace trelm
