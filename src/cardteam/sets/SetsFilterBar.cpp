/*
 * Supplies the sets list's sort texts and, once a sort is chosen, has the owning loader reload; if
 * the loader screen is of another type, nothing is reloaded.
 */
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

QStringList SetsFilterBar::SortTexts() const
{
    return TextsOf(ConstantData::SortTypeSetsMap);
}

void SetsFilterBar::OnSortChosen()
{
    if (auto* sets = qobject_cast<SetsLoader*>(loaderScreen()))
        sets->LoadData();
}

} // namespace trelm
