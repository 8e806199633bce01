#pragma once

namespace trelm {

/// Answers the gateway's and the features' questions to the shell with the app's managers; the hooks find them when
/// they are asked.
void FillShellHooks();
/// Gives the card-team code the gateway session, card pictures, crests and the selected persona.
void FillCardTeamHooks();

} // namespace trelm
