#include "FilterBarBinder.h"

#include "cardteam/binder/BinderLoader.h"
#include "cardteam/list/SortChoice.h"

#include "engine/core/Log.h"

namespace trelm {

void FilterBarBinder::OnChangeViewButtonClicked()
{
    FilterBarBase::OnChangeViewButtonClicked();
    engine::log::Info("Binder: Change View Button Clicked");
}

void FilterBarBinder::OnSortTypeButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Sort_By", TextsOf(ConstantData::SortTypeBinderMap), loaderScreen()->SortTypeIndex(),
                   Guarded([this](int index) {
                       if (!loaderScreen())
                           return;
                       loaderScreen()->SetSortTypeIndex(index);
                       Reload();
                   }));
}

void FilterBarBinder::OnSortOrderingButtonClicked()
{
    if (!loaderScreen())
        return;
    OpenSortChoice("L_Order_By", TextsOf(ConstantData::SortOrderingMap), loaderScreen()->SortOrderIndex(),
                   Guarded([this](int index) { UpdateSortOrder(index); }));
}

void FilterBarBinder::UpdateSortOrder(int index)
{
    FilterBarBase::UpdateSortOrder(index);
    Reload();
}

void FilterBarBinder::Reload()
{
    if (auto* binder = qobject_cast<BinderLoader*>(loaderScreen()))
        binder->RefreshScreen(true);
}

} // namespace trelm
