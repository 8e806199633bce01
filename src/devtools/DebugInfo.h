#pragma once

/// The cheat menu's debug-data flag. The card widget reads it each time it writes its debug text, so a change shows
/// at the card's next fill. Only the cheat manager's start writes it, and it writes false: the menu is inert.
namespace trelm::devtools {

inline bool showDebugInfo = false;

} // namespace trelm::devtools
