/*
 * Offers the binder sort types and has the set binder view re-sort when one is chosen; other
 * loader screens are ignored.
 */
#include "SetsBinderFilterBar.h"

#include "cardteam/list/SortChoice.h"
#include "cardteam/sets/SetsBinderView.h"

namespace trelm {

QStringList SetsBinderFilterBar::SortTexts() const
{
    return TextsOf(ConstantData::SortTypeBinderMap);
}

void SetsBinderFilterBar::OnSortChosen()
{
    if (auto* view = qobject_cast<SetsBinderView*>(loaderScreen()))
        view->SortBinderData(true);
}

} // namespace trelm
