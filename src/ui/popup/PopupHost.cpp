/*
 * Keeps one unowned host pointer, which the setter overwrites and the getter returns.
 */
#include "PopupHost.h"

namespace trelm {

namespace {
IPopupHost* g_host = nullptr;
}

IPopupHost* PopupHost()
{
    return g_host;
}

void SetPopupHost(IPopupHost* host)
{
    g_host = host;
}

} // namespace trelm
