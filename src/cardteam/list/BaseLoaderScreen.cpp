#include "BaseLoaderScreen.h"

#include "cardteam/list/FilterBarBase.h"

namespace trelm {

void BaseLoaderScreen::SetViewTypeIndex(int index)
{
    SetViewTypeIndexState(index);
    UpdateViewIcon();
}

void BaseLoaderScreen::Start()
{
    if (filterBar())
        filterBar()->Init(this);
    if (filterBtn()) {
        filterBtn()->RemoveClickListener(this);
        filterBtn()->AddClickListener(this, [this] { OnClick_ShowFilter(); });
    }
    if (goToTopButton()) {
        goToTopButton()->RemoveClickListener(this);
        goToTopButton()->AddClickListener(this, [this] { GoToTop(); });
        goToTopButton()->SetActive(false);
        for (DynamicScroll* list : {auctionVerticalScroll(), auctionGridScroll()}) {
            if (list)
                list->set_goToTopButton(goToTopButton());
        }
    }
}

void BaseLoaderScreen::GoToTop()
{
    DynamicScroll* list = m_isGridViewActive && auctionGridScroll() ? auctionGridScroll() : auctionVerticalScroll();
    if (list)
        list->ScrollToTop(Guarded([this] { RefreshLoader(); }));
}

void BaseLoaderScreen::SetFilterBarVisibility(bool value)
{
    if (filterBar())
        filterBar()->SetActive(value);
}

} // namespace trelm
