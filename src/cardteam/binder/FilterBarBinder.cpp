/*
 * Feeds the binder's sort names to the shared sort bar and, once a sort is chosen, refreshes the
 * screen that holds the bar, provided that screen is a BinderLoader.
 */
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

QStringList FilterBarBinder::SortTexts() const
{
    return TextsOf(ConstantData::SortTypeBinderMap);
}

void FilterBarBinder::OnSortChosen()
{
    if (auto* binder = qobject_cast<BinderLoader*>(loaderScreen()))
        binder->RefreshScreen(true);
}

} // namespace trelm
