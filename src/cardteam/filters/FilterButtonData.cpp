/*
 * Binds the remove button to a stored action, dropping the earlier listener first, so a new setup
 * replaces the action.
 */
#include "cardteam/filters/FilterButtonData.h"

namespace trelm {

void FilterButtonData::SetupRemoveButton(std::function<void(QQuickItem* row)> action)
{
    if (!m_removeFilterButton)
        return;
    m_onRemove = std::move(action);
    m_removeFilterButton->onClick.Remove(this);
    m_removeFilterButton->onClick.Add(this, [this] {
        if (m_onRemove)
            m_onRemove(qobject_cast<QQuickItem*>(parent()));
    });
}

} // namespace trelm
