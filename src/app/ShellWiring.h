#pragma once

namespace trelm {

/// Answers the gateway's questions to the shell with the app's managers; the hooks find them when they are asked.
void FillShellHooks();

} // namespace trelm
