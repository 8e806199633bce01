/*
 * Lets the player pick sort type and order from popups that open with the screen's current index.
 * A pick is stored in the screen before OnSortChosen runs, so the derived bar sorts or reloads by
 * the new value.
 */
#include "SortChoiceBar.h"

#include "cardteam/list/BaseLoaderScreen.h"
#include "cardteam/list/SortChoice.h"

namespace trelm {

void SortChoiceBar::OnSortTypeButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Sort_By", SortTexts(), loaderScreen()->SortTypeIndex(),
                   Guarded([this](int index) { UpdateSortType(index); }));
}

void SortChoiceBar::OnSortOrderingButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), loaderScreen()->SortOrderIndex(),
                   Guarded([this](int index) { UpdateSortOrder(index); }));
}

void SortChoiceBar::UpdateSortType(int index)
{
    if (!loaderScreen())
        return;
    loaderScreen()->SetSortTypeIndex(index);
    OnSortChosen();
}

void SortChoiceBar::UpdateSortOrder(int index)
{
    // The base stores the order and updates the icon, so it must come before OnSortChosen.
    FilterBarBase::UpdateSortOrder(index);
    OnSortChosen();
}

} // namespace trelm
