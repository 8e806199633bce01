#include "SetsFilterBar.h"

#include "cardteam/list/SortChoice.h"
#include "cardteam/sets/SetsLoader.h"

#include "engine/core/Log.h"

namespace trelm {

void SetsFilterBar::OnChangeViewButtonClicked()
{
    FilterBarBase::OnChangeViewButtonClicked();
    engine::log::Info("Sets: Change View Button Clicked");
}

void SetsFilterBar::OnSortTypeButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Sort_By", TextsOf(ConstantData::SortTypeSetsMap), loaderScreen()->SortTypeIndex(),
                   Guarded([this](int index) { UpdateSortType(index); }));
}

void SetsFilterBar::OnSortOrderingButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), loaderScreen()->SortOrderIndex(),
                   Guarded([this](int index) { UpdateSortOrder(index); }));
}

void SetsFilterBar::UpdateSortType(int index)
{
    if (!loaderScreen())
        return;
    loaderScreen()->SetSortTypeIndex(index);
    if (auto* sets = qobject_cast<SetsLoader*>(loaderScreen()))
        sets->LoadData();
}

void SetsFilterBar::UpdateSortOrder(int index)
{
    FilterBarBase::UpdateSortOrder(index);
    if (auto* sets = qobject_cast<SetsLoader*>(loaderScreen()))
        sets->LoadData();
}

} // namespace trelm
