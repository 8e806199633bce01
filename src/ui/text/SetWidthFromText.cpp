/*
 * Copies the text's implicit width to the parent item on enabling and at each later change, until
 * disabled.
 */
#include "SetWidthFromText.h"

#include "engine/core/Log.h"

namespace trelm {

void SetWidthFromText::OnEnable()
{
    if (!targetText())
        return;
    m_changed = connect(targetText(), &QQuickText::implicitWidthChanged, this, [this] {
        engine::log::Info("Text changed, refreshing width.");
        RefreshWidth();
    });
    // Catches up with changes made while the connection was off.
    RefreshWidth();
}

void SetWidthFromText::OnDisable()
{
    disconnect(m_changed);
}

void SetWidthFromText::RefreshWidth()
{
    if (targetText() && parentItem())
        parentItem()->setWidth(targetText()->implicitWidth());
}

} // namespace trelm
