#include "SetsBinderFilterBar.h"

#include "cardteam/list/SortChoice.h"
#include "cardteam/sets/SetsBinderView.h"

namespace trelm {

void SetsBinderFilterBar::OnSortTypeButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Sort_By", TextsOf(ConstantData::SortTypeBinderMap), loaderScreen()->SortTypeIndex(),
                   Guarded([this](int index) { UpdateSortType(index); }));
}

void SetsBinderFilterBar::OnSortOrderingButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), loaderScreen()->SortOrderIndex(),
                   Guarded([this](int index) { UpdateSortOrder(index); }));
}

void SetsBinderFilterBar::UpdateSortType(int index)
{
    if (!loaderScreen())
        return;
    loaderScreen()->SetSortTypeIndex(index);
    Resort();
}

void SetsBinderFilterBar::UpdateSortOrder(int index)
{
    FilterBarBase::UpdateSortOrder(index);
    Resort();
}

void SetsBinderFilterBar::Resort()
{
    if (auto* view = qobject_cast<SetsBinderView*>(loaderScreen()))
        view->SortBinderData(true);
}

} // namespace trelm
