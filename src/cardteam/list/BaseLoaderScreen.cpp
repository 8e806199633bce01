/*
 * Remembers each list screen's view and sort choices between remakes of the screen, and wires its
 * bar and buttons. Awake must run before Start, because the filter bar's Init reads the choices
 * that Awake binds.
 */
#include "BaseLoaderScreen.h"

#include "cardteam/list/FilterBarBase.h"

#include "engine/scene/Kept.h"

#include <map>

namespace trelm {

namespace {

/// The same for the same screen in a scene made again: each step up, the item's type and its place among its
/// siblings.
QString PlaceInScene(const QQuickItem* item)
{
    QString place;
    // Climbs to the root, prepending each step, so the root comes first, as in "/A:0/B:2" for an
    // item that is its parent's third child.
    for (; item; item = item->parentItem()) {
        const QQuickItem* parent = item->parentItem();
        const qsizetype index = parent ? parent->childItems().indexOf(item) : 0;
        place.prepend(QStringLiteral("/%1:%2").arg(QString::fromLatin1(item->metaObject()->className())).arg(index));
    }
    return place;
}

} // namespace

void BaseLoaderScreen::Awake()
{
    auto& kept = engine::Kept<std::map<QString, Choices>>();
    // An entry already there is kept, so only a place's first screen copies in its defaults. Map
    // entries do not move on insertion, so the pointer holds as other screens add theirs.
    m_choices = &kept.try_emplace(PlaceInScene(this), m_ownChoices).first->second;
    SetViewTypeIndexState(m_choices->viewTypeIndex);
}

void BaseLoaderScreen::SetViewTypeIndex(int index)
{
    m_choices->viewTypeIndex = index;
    SetViewTypeIndexState(index);
    UpdateViewIcon();
}

void BaseLoaderScreen::Start()
{
    if (filterBar())
        filterBar()->Init(this);
    if (filterBtn()) {
        // Removed first, so a listener this screen already has is not doubled.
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
    // A missing grid falls back to the vertical list even while the grid view is active.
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
