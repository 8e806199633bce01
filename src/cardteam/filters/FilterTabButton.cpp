/*
 * Names a filter tab and binds its tap; a repeated Init replaces the listener instead of adding
 * one.
 */
#include "cardteam/filters/FilterTabButton.h"

#include "shell/utility/ConstantData.h"

#include "engine/core/Log.h"

namespace trelm {

void FilterTabButton::Init(const QString& tabName, int filterGroupID, std::function<void()> onClickAction)
{
    engine::log::Info("[FilterTabButton] Init called for tab: {0} with FilterGroupID: {1}", tabName, filterGroupID);
    // Looked up in upper case, so the table's keys must be upper case; a name without an entry
    // shows unchanged.
    const QString* alternate = ConstantData::AlternateFilterTabNames.Find(tabName.toUpper());
    tabNameText()->SetText(alternate ? *alternate : tabName);
    m_filterGroupID = filterGroupID;
    m_onClick = std::move(onClickAction);
    tabButton()->onClick.Remove(this);
    tabButton()->onClick.Add(this, [this] {
        if (m_onClick)
            m_onClick();
    });
}

} // namespace trelm
