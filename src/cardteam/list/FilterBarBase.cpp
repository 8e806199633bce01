/*
 * Links the sort-and-view bar to the list screen it drives. Init takes the starting icons from the
 * screen's stored choices; after that a tap updates both the bar's icon and the screen. Without a
 * screen the icons still change, but nothing is stored.
 */
#include "FilterBarBase.h"

#include "cardteam/list/BaseLoaderScreen.h"

#include "engine/core/Numbers.h"

namespace trelm {

void FilterBarBase::Init(BaseLoaderScreen* loaderScreen)
{
    m_loaderScreen = loaderScreen;
    // A later call only swaps the screen: the buttons are not bound twice, and the icons are not
    // read again from the new screen.
    if (m_isInitialized)
        return;
    m_isInitialized = true;
    // These point to virtual methods, so a tap reaches the derived bar's override.
    const std::pair<NimbButtonHandler*, void (FilterBarBase::*)()> buttons[] = {
        {sortTypeButton(), &FilterBarBase::OnSortTypeButtonClicked},
        {sortOrderingButton(), &FilterBarBase::OnSortOrderingButtonClicked},
        {changeViewButton(), &FilterBarBase::OnChangeViewButtonClicked},
    };
    for (const auto& entry : buttons) {
        // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
        const auto handler = entry.second;
        if (entry.first)
            entry.first->AddClickListener(this, [this, handler] { (this->*handler)(); });
    }
    if (m_loaderScreen) {
        UpdateSortOrderIcon(m_loaderScreen->SortOrderIndex());
        UpdateViewIcon(m_loaderScreen->ViewTypeIndex());
    }
}

void FilterBarBase::UpdateViewIcon(int viewTypeIndex)
{
    if (viewTypeIndex >= 0 && viewTypeIndex <= 2)
        SetCurrentViewTypeIndex(viewTypeIndex);
}

void FilterBarBase::UpdateSortOrderIcon(int sortOrderIndex)
{
    if (sortOrderIndex == 0 || sortOrderIndex == 1)
        SetCurrentSortOrderIndex(sortOrderIndex);
}

void FilterBarBase::UpdateItemsCount(int count)
{
    if (itemsCountText())
        itemsCountText()->SetKey("L_items_found", QStringList{engine::FormatN0(count)});
}

void FilterBarBase::ClearItemsCount()
{
    if (itemsCountText())
        itemsCountText()->SetText({});
}

void FilterBarBase::OnChangeViewButtonClicked()
{
    // Cycles 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0.
    const int next = (currentViewTypeIndex() + 1) % 3;
    UpdateViewIcon(next);
    if (m_loaderScreen)
        m_loaderScreen->SetViewTypeIndex(next);
}

void FilterBarBase::UpdateSortOrder(int index)
{
    // Stored before the icon changes; an override that calls this first can then act on the new
    // order.
    if (m_loaderScreen)
        m_loaderScreen->SetSortOrderIndex(index);
    UpdateSortOrderIcon(index);
}

} // namespace trelm
