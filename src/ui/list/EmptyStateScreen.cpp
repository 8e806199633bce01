/*
 * Activates the panel first, then sets its label's key if present.
 */
#include "EmptyStateScreen.h"

namespace trelm {

void EmptyStateScreen::SetEmptyState(const QString& key)
{
    SetActive(true);
    if (emptyStateText())
        emptyStateText()->SetKey(key);
}

} // namespace trelm
