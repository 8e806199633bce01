/*
 * Shows a long list with few rows: only items near the view are bound to a row, and a row that
 * scrolls away waits in m_spare for another item. m_bound holds one entry per item, null while it
 * has no row, and m_tuplePool holds the rows in use and the spare ones. Initialize fills the view
 * over several frames; after that each scroll, resize or data change ends in Relayout, which
 * releases, binds, shows and hides. Lists whose rows do not follow the layout bind every item.
 * Pulls, swipes, the wheel and taps are handled here too.
 */
#include "DynamicScroll.h"

#include "ui/buttons/NimbButtonHandler.h"

#include "ui/gestures/GestureData.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/theme/Theme.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLineF>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace trelm {

namespace {

const QString kTag = "<color=green>##DS</color> ";
const QString kErrorTag = "<color=red>##DS</color> ";
// Stands for a finished fill: Relayout does not count this budget down.
constexpr int kUnlimited = std::numeric_limits<int>::max();

} // namespace

// Starts the list over with new data. An unset template is refused before anything is touched, so
// the former list stays as it was. Rows are reused when the template path is the same and
// destroyed when it differs.
void DynamicScroll::Initialize(Items data, const engine::Template& prefab, MakeTuple make,
                               std::function<void()> onInitialized, bool animateArrangement, bool changeArrangement)
{
    if (!prefab.IsSet()) {
        engine::log::Error(kErrorTag + "Prefab is null. Cannot initialize scroll.");
        return;
    }
    if (scrollRect() && m_isElasticScroll)
        scrollRect()->setBoundsBehavior(QQuickFlickable::DragAndOvershootBounds);

    // A fill still running for earlier data is abandoned; this one binds the rows afresh.
    m_fill.Stop();
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
    // Must come before m_bound is cleared, as that is how the rows in use are found and put among
    // the spare ones.
    ReleaseAll();
    m_bound.clear();
    m_dataList.clear();
    m_totalCount = 0;
    // Done while the list is empty, so a value change raised by the reset finds no items to bind.
    ResetScrollPosition();
    m_dataList = std::move(data);

    if (prefab.Path() != m_prefab.Path()) {
        // Rows of another template may be of another type.
        for (auto* tuple : m_tuplePool)
            engine::Destroy(tuple);
        // Every spare row is also in the pool and has just been destroyed, so both lists are
        // emptied together.
        m_tuplePool.clear();
        m_spare.clear();
        // A fitted cell size outlasts the template: the screen fits its grid before it fills it.
        m_hasTemplateSize = m_hasFittedCells;
        // FitFlow takes the new template's width as its minimum again.
        m_rowWidth = 0;
    }
    m_prefab = prefab;
    m_make = std::move(make);
    m_isTemplateBroken = false;
    m_totalCount = int(m_dataList.size());
    m_bound.assign(m_dataList.size(), nullptr);
    m_canPlaySpreadAnimation = animateArrangement;
    // The arrangement animation places the cards itself, so the layout is off while it is wanted.
    // RowsInView then returns the whole list, and each item gets a row.
    m_isLayoutEnabled = changeArrangement && !animateArrangement;
    WatchViewport();

    // No row may be bound until FillPool grants a budget.
    m_bindBudget = 0;
    m_fill = StartCoroutine(FillPool(Guarded([this, onInitialized = std::move(onInitialized), animateArrangement] {
        // Set before the caller hears of it. The arrangement starts only after the callback has
        // returned.
        m_initialized = true;
        if (onInitialized)
            onInitialized();
        if (animateArrangement)
            StartCoroutine(Arrange());
    })));
    UpdateContentSize();
}

// Spreads the making of rows over frames: one at first, then up to ten a frame until the near view
// is full. With 24 rows needed that is 1, then 10, 10 and 3. The first row also supplies the cell
// size when none was set, and RowsInView needs that size to tell how many rows fit. An empty list
// completes at once.
engine::Routine DynamicScroll::FillPool(std::function<void()> onComplete)
{
    m_bindBudget = 1;
    Relayout();
    // A template that cannot make a row ends the wait as well, as the view would never fill;
    // onComplete still runs.
    while (!m_isTemplateBroken && !IsNearViewBound()) {
        co_await engine::NextFrame();
        m_bindBudget = 10;
        Relayout();
    }
    // From now on scrolling binds whatever it needs in the same pass.
    m_bindBudget = kUnlimited;
    onComplete();
}

bool DynamicScroll::IsNearViewBound() const
{
    // The spare lines beyond the view count too, the same range that Relayout binds.
    const auto [first, last] = RowsInView(m_cacheLines);
    for (int i = first; i < last; ++i) {
        if (!m_bound[i])
            return false;
    }
    return true;
}

// Gives the item a row, a spare one if there is any, else a new one from the template. False means
// that no row could be made.
bool DynamicScroll::SpawnTuple(int index)
{
    DynamicScrollTupleBase* tuple = nullptr;
    if (!m_spare.empty()) {
        tuple = m_spare.back();
        m_spare.pop_back();
    } else {
        // Remembered after the first failure, so that later passes do not try the template again
        // for each item; Initialize clears it.
        if (m_isTemplateBroken)
            return false;
        QQuickItem* item = m_prefab.Instantiate(content());
        tuple = item ? m_make(item) : nullptr;
        if (!tuple) {
            // The template opened but gave no usable row, so the item must not stay behind in the
            // content.
            if (item)
                engine::Destroy(item);
            m_isTemplateBroken = true;
            return false;
        }
        // Numbered from 1, as the row joins the pool below: a template file Card.qml gives Card_1,
        // Card_2. SelectAt passes this name on with a tap.
        tuple->setObjectName(QString("%1_%2").arg(QFileInfo(m_prefab.Path()).baseName()).arg(m_tuplePool.size() + 1));
        // The first row made sets the size for all, unless SetGridLayout has already given one.
        if (!m_hasTemplateSize) {
            m_tupleWidth = tuple->width();
            m_tupleHeight = tuple->height();
            m_hasTemplateSize = true;
        }
        if (m_forceExpandWidth)
            m_tupleWidth = viewPort()->width() - m_paddingLeft - m_paddingRight;
        if (m_forceExpandHeight)
            m_tupleHeight = viewPort()->height() - m_paddingTop - m_paddingBottom;
        tuple->setSize({m_tupleWidth, m_tupleHeight});
        m_tuplePool.push_back(tuple);
        // After the row has joined the pool, so that a change of column width reaches it too.
        FitFlow();
    }
    m_bound[index] = tuple;

    // This offset is the middle of the view when scrolled to the top. With content 1000, view 600
    // and a card 100 high it is 200, which puts the card's top at 500 - 200 - 50 = 250 and its
    // middle at 300.
    if (m_canPlaySpreadAnimation)
        PutAtCentreOffset(tuple, {0, (content()->height() - viewPort()->height()) * 0.5});
    if (m_isLayoutEnabled)
        Place(tuple, index);
    // Bound before it is shown or hidden: a row may show itself as it is filled.
    tuple->Bind(m_dataList[index], index);
    // Without the extra lines: a row bound ahead of need stays hidden until it comes into view.
    const auto [first, last] = RowsInView();
    ShowInView(tuple, index >= first && index < last);
    return true;
}

// Null both for an index outside the list and for an item that has no row now, so callers must
// test the result.
DynamicScrollTupleBase* DynamicScroll::TupleAt(int index) const
{
    return index >= 0 && size_t(index) < m_bound.size() ? m_bound[index] : nullptr;
}

// Whether the scroll position alone tells which rows are in view. That holds only if Place sets
// the positions and the lines run the way the list scrolls; otherwise RowsInView gives the whole
// list.
bool DynamicScroll::FollowsLayout() const
{
    const bool isVertical = m_scrollDirection == ScrollDirection::Vertical;
    return m_isLayoutEnabled && !m_canPlaySpreadAnimation && scrollRect() && viewPort() &&
           (isVertical ? m_contentType != ContentType::Horizontal : m_contentType == ContentType::Horizontal);
}

// A half-open range of items. With rows of 100, spacing 10, top padding 20, a view of 500 and
// contentY 250, start is 230 and pitch 110: the first line is 2 and the last bound 6 + 1 = 7, so
// rows 2 to 6 show. One extra line makes that 1 to 7.
std::pair<int, int> DynamicScroll::RowsInView(int extraLines) const
{
    // The shorter of the two, since RemoveCard takes an entry out of m_bound alone.
    const int count = std::min(int(m_bound.size()), m_totalCount);
    if (!FollowsLayout())
        return {0, count};
    const bool isVertical = m_scrollDirection == ScrollDirection::Vertical;
    const double start =
        isVertical ? scrollRect()->contentY() - m_paddingTop : scrollRect()->contentX() - m_paddingLeft;
    const double length = isVertical ? viewPort()->height() : viewPort()->width();
    const double pitch = (isVertical ? m_tupleHeight : m_tupleWidth) + m_tupleSpacing;
    // Before a size is known the pitch can be zero, which must not divide.
    if (pitch <= 0)
        return {0, count};
    const int perLine = PerLine();
    const int firstLine = int(std::floor(start / pitch)) - extraLines;
    const int lastLine = int(std::floor((start + length) / pitch)) + 1 + extraLines;
    // Pulled past the top, the first line is negative; the clamp keeps both ends inside m_bound.
    return {std::clamp(firstLine * perLine, 0, count), std::clamp(lastLine * perLine, 0, count)};
}

// Brings the rows in line with the scroll position. Rows that left the near range are released
// first, so that they can serve the items that entered it. `everyRow` sets the visibility of each
// bound row again, for changes that the comparison of old and new ranges cannot tell.
void DynamicScroll::Relayout(bool everyRow)
{
    if (!content())
        return;
    const int count = std::min(int(m_bound.size()), m_totalCount);
    const auto [first, last] = RowsInView(m_cacheLines);
    // Only the range kept last time can hold rows to release, so a scroll does not walk the whole
    // list.
    const auto [keptFirst, keptLast] = std::exchange(m_kept, {first, last});
    // The list may have become shorter since that range was noted.
    for (int i = keptFirst; i < std::min(keptLast, count); ++i) {
        if (i < first || i >= last)
            Release(i);
    }
    const auto [viewFirst, viewLast] = RowsInView();
    const auto [drawnFirst, drawnLast] = std::exchange(m_drawn, {viewFirst, viewLast});
    for (int i = first; i < last; ++i) {
        if (!m_bound[i]) {
            // Only a row actually made or reused costs budget. With none left the item stays null
            // and a later pass comes back to it. SpawnTuple has set the visibility itself, hence
            // the continue.
            if (m_bindBudget > 0 && SpawnTuple(i) && m_bindBudget != kUnlimited)
                --m_bindBudget;
            continue;
        }
        // Only the rows that came into view or left it change: a row may have hidden itself.
        const bool isInView = i >= viewFirst && i < viewLast;
        const bool wasDrawn = i >= drawnFirst && i < drawnLast;
        if (everyRow || isInView != wasDrawn)
            ShowInView(m_bound[i], isInView);
    }
}

// The index must lie inside m_bound; an item without a row is fine. The row stays in m_tuplePool
// and keeps its old content until it is bound again.
void DynamicScroll::Release(int index)
{
    DynamicScrollTupleBase* tuple = std::exchange(m_bound[index], nullptr);
    if (!tuple)
        return;
    ShowInView(tuple, false);
    m_spare.push_back(tuple);
}

void DynamicScroll::ReleaseAll()
{
    // From the last, so that the next fill from the top takes each row for the index it had.
    for (int i = int(m_bound.size()) - 1; i >= 0; --i)
        Release(i);
    // The old ranges speak of rows that are no longer bound.
    m_kept = {0, 0};
    m_drawn = {0, 0};
}

void DynamicScroll::WatchViewport()
{
    // Connects once for the life of the list. The viewport is tested first, so that a call without
    // one does not use up the flag.
    if (!viewPort() || std::exchange(m_isWatchingViewport, true))
        return;
    connect(viewPort(), &QQuickItem::widthChanged, this, [this] {
        // Goes first, so that the flow and the ranges below work with whatever sizes it sets.
        if (m_refit)
            m_refit();
        FitFlow();
        Relayout();
    });
    // The view gives up its foot to the go-to-top button while that shows; the content still fills it.
    connect(viewPort(), &QQuickItem::heightChanged, this, [this] {
        // The rows follow at once, while the content's length may wait for the end of the frame.
        Relayout();
        UpdateContent();
    });
}

// A bound row out of view has no place in the content, so the scene carries only the rows that
// show.
void DynamicScroll::ShowInView(DynamicScrollTupleBase* tuple, bool isInView) const
{
    // Hidden before it leaves and back before it shows, so that it is never shown out of the content.
    if (isInView) {
        tuple->setParentItem(content());
        tuple->setVisible(true);
    } else {
        tuple->setVisible(false);
        tuple->setParentItem(nullptr);
    }
}

// How many items share a line. A column count below 1 is taken as 1, because callers divide by it.
int DynamicScroll::PerLine() const
{
    switch (m_contentType) {
    case ContentType::Grid:
        return std::max(1, m_columnCount);
    case ContentType::Vertical:
        return m_flowIntoColumns ? m_flowColumns : 1;
    case ContentType::Horizontal:
        break;
    }
    return 1;
}

// Lets a vertical list use a wide view as several columns, and stretches the rows to fill them. It
// needs a known row size, so before the first row is made it does nothing.
void DynamicScroll::FitFlow()
{
    if (!m_flowIntoColumns || m_contentType != ContentType::Vertical || !viewPort() || !m_hasTemplateSize)
        return;
    // The unstretched width is kept apart: measured from m_tupleWidth, which is overwritten below,
    // the minimum would grow with each stretch.
    if (m_rowWidth <= 0)
        m_rowWidth = m_tupleWidth;
    const double width = viewPort()->width() - m_paddingLeft - m_paddingRight;
    const int columns = engine::Theme::ColumnsThatFit(width, m_rowWidth, m_tupleSpacing);
    // Never narrower than the template's row, even if the view is.
    const double rowWidth = std::max(engine::Theme::ColumnWidth(width, columns, m_tupleSpacing), m_rowWidth);
    const bool isResized = std::exchange(m_tupleWidth, rowWidth) != rowWidth;
    // Both exchanges have run by the time this returns, so the new values are stored whichever of
    // them changed.
    if (std::exchange(m_flowColumns, columns) == columns && !isResized)
        return;
    // Spare rows too, as SpawnTuple hands them out again without setting their size.
    for (DynamicScrollTupleBase* tuple : m_tuplePool)
        tuple->setSize({m_tupleWidth, m_tupleHeight});
    if (m_isLayoutEnabled) {
        for (int i = 0; i < int(m_bound.size()); ++i) {
            if (m_bound[i])
                Place(m_bound[i], i);
        }
    }
    UpdateContent();
}

void DynamicScroll::Place(DynamicScrollTupleBase* tuple, int index) const
{
    switch (m_contentType) {
    case ContentType::Vertical: {
        const int columns = PerLine();
        const int line = index / columns; // whole lines above the row
        tuple->setPosition({m_paddingLeft + (index % columns) * (m_tupleWidth + m_tupleSpacing),
                            m_paddingTop + line * (m_tupleHeight + m_tupleSpacing)});
        break;
    }
    case ContentType::Horizontal:
        tuple->setPosition({m_paddingLeft + index * (m_tupleWidth + m_tupleSpacing), m_paddingTop});
        break;
    case ContentType::Grid: {
        const int columns = std::max(1, m_columnCount);
        const int row = index / columns;
        const int column = index % columns;
        tuple->setPosition({m_paddingLeft + column * (m_tupleWidth + m_columnSpacing),
                            m_paddingTop + row * (m_tupleHeight + m_tupleSpacing)});
        break;
    }
    }
}

// The present measures in the form that Utility::FitEqualColumns works on and SetGridLayout takes
// back. The width is the view's and is not read back.
Utility::GridLayout DynamicScroll::GridLayout() const
{
    Utility::GridLayout layout;
    layout.width = viewPort() ? viewPort()->width() : width();
    layout.cellSize = {m_tupleWidth, m_tupleHeight};
    layout.spacingX = m_columnSpacing;
    layout.spacingY = m_tupleSpacing;
    layout.paddingLeft = m_paddingLeft;
    layout.paddingRight = m_paddingRight;
    layout.columnCount = m_columnCount;
    return layout;
}

// Takes over cell size, spacing and side paddings, and brings the rows that already exist to them.
void DynamicScroll::SetGridLayout(const Utility::GridLayout& layout)
{
    m_tupleWidth = layout.cellSize.width();
    m_tupleHeight = layout.cellSize.height();
    m_hasTemplateSize = true;
    // Together with the flag above, this stops the first row made from replacing the size, even
    // after a change of template.
    m_hasFittedCells = true;
    m_columnCount = std::max(layout.columnCount, 1);
    m_columnSpacing = layout.spacingX;
    m_tupleSpacing = layout.spacingY;
    m_paddingLeft = layout.paddingLeft;
    m_paddingRight = layout.paddingRight;
    for (DynamicScrollTupleBase* tuple : m_tuplePool)
        tuple->setSize({m_tupleWidth, m_tupleHeight});
    if (m_isLayoutEnabled) {
        for (int i = 0; i < int(m_bound.size()); ++i) {
            if (m_bound[i])
                Place(m_bound[i], i);
        }
    }
    Relayout(true);
    UpdateContentSize();
}

// The length counts every item, with or without a row, so the scroll range is right before the
// rows exist.
void DynamicScroll::UpdateContentSize()
{
    // A grid, or a list that flows into columns, is as long as its lines.
    const int perLine = PerLine();
    // Rounded up: 7 items at 3 to a line give (7 + 2) / 3 = 3 lines. At 100 high with spacing 10
    // that is 300 + 20 = 320 before the paddings; an empty list has no gaps.
    const int n = (m_totalCount + perLine - 1) / perLine;
    const bool isHorizontal = m_scrollDirection == ScrollDirection::Horizontal;
    double length = n * (isHorizontal ? m_tupleWidth : m_tupleHeight) + std::max(0, n - 1) * m_tupleSpacing;
    if (isHorizontal) {
        length += m_paddingLeft + m_paddingRight;
        if (m_disableScrollBarWhenNotNeeded && scrollRect())
            scrollRect()->setInteractive(length > viewPort()->width());
        content()->setWidth(length);
    } else {
        length += m_paddingTop + m_paddingBottom;
        if (m_disableScrollBarWhenNotNeeded && scrollRect())
            scrollRect()->setInteractive(length > viewPort()->height());
        // At least as tall as the view, though the test above uses the bare length: a short list
        // still counts as not needing to scroll.
        content()->setHeight(std::max(length, viewPort()->height()));
    }
    // The new length or cell size can change which rows are in view without any scroll event.
    Relayout(true);
}

// Several requests in one frame become one resize at its end. A list that is not active is resized
// directly.
void DynamicScroll::UpdateContent()
{
    if (!IsActiveInHierarchy()) {
        UpdateContentSize();
        return;
    }
    if (m_isResizePending)
        return;
    m_isResizePending = true;
    engine::AtEndOfFrame(this, [this] {
        // Cleared before the work, because binding a row there can change the columns and ask for
        // another resize.
        m_isResizePending = false;
        UpdateContentSize();
    });
}

// Adds a further batch. An empty one only arms both thresholds again, and onInitialized is not
// called for it.
void DynamicScroll::AddRange(Items newItems, bool insertAtStart, std::function<void()> onInitialized)
{
    engine::log::Info(kTag + "Updating Range new Update: {0} current Range: {1}", int(newItems.size()), m_totalCount);
    if (newItems.empty()) {
        m_hasTriggeredTop = false;
        m_hasTriggeredBottom = false;
        return;
    }
    if (insertAtStart)
        ReleaseAll(); // every item after the new ones moves
    m_dataList.insert(insertAtStart ? m_dataList.begin() : m_dataList.end(), std::make_move_iterator(newItems.begin()),
                      std::make_move_iterator(newItems.end()));
    m_totalCount = int(m_dataList.size());
    // New entries are added at the back whichever end the items went to. For an insertion at the
    // start that is right because ReleaseAll has emptied every entry.
    m_bound.resize(m_dataList.size(), nullptr);
    Relayout();
    engine::log::Info(kTag + "Updating Range Completed current Range: {0}", m_totalCount);

    UpdateContent();
    // The first item's row, if it has one now, gets the focus after either kind of insertion.
    if (DynamicScrollTupleBase* first = TupleAt(0))
        first->OnFocus();
    if (onInitialized)
        onInitialized();
    // From here on reaching the end may raise onLastIndexReached again.
    m_hasTriggeredBottom = false;
}

// Empties the list but keeps its rows as spare ones for the next data.
void DynamicScroll::Clear()
{
    if (m_totalCount == 0)
        return;
    m_fill.Stop();
    // The stopped fill can no longer lift the budget itself, and items added later would otherwise
    // remain without rows.
    m_bindBudget = kUnlimited;
    ReleaseAll();
    m_bound.clear();
    m_dataList.clear();
    m_totalCount = 0;
    UpdateContent();
    if (scrollRect()) {
        scrollRect()->setContentX(0);
        scrollRect()->setContentY(0);
    }
}

// The vertical position counts from 1 at the top down to 0, the horizontal one from 0 at the left.
// The movement is stopped first, or a flick would carry the list away again.
void DynamicScroll::ResetScrollPosition()
{
    if (!scrollRect())
        return;
    scrollRect()->StopMovement();
    if (m_scrollDirection == ScrollDirection::Vertical)
        scrollRect()->SetVerticalNormalizedPosition(1);
    else
        scrollRect()->SetHorizontalNormalizedPosition(0);
}

// Slides to the start, where ResetScrollPosition jumps. The callback waits for the slide to
// complete and does not come without a scroll view.
void DynamicScroll::ScrollToTop(std::function<void()> onTopReached)
{
    if (!scrollRect())
        return;
    const bool isHorizontal = m_scrollDirection == ScrollDirection::Horizontal;
    scrollRect()->StopMovement();
    engine::Tween::Property(scrollRect(), isHorizontal ? "horizontalNormalizedPosition" : "verticalNormalizedPosition",
                            isHorizontal ? 0 : 1, 0.3)
        .OnComplete(Guarded([onTopReached = std::move(onTopReached)] {
            if (onTopReached)
                onTopReached();
        }));
}

// Follows each movement of the content. Passing the top is only noted, and the refresh waits for
// the release or the swipe; passing the bottom raises onLastIndexReached at once, and the flag
// keeps it from repeating while the list stays there.
void DynamicScroll::OnValueChanged(QPointF position)
{
    Relayout();
    const double v = scrollRect()->VerticalNormalizedPosition();
    // Exchanged on every call, so the comparison is with the position just before. An empty list
    // has no distance to pass, so the direction of movement decides for it.
    const double u = std::exchange(m_lastVerticalPosition, v);
    const double y = scrollRect()->contentY();
    const bool isEmpty = m_totalCount == 0;

    if (y < m_topRefreshThreshold || (isEmpty && v > u)) {
        if (!m_hasTriggeredTop) {
            engine::log::Info(kTag + "Scrolled past top threshold.");
            m_hasTriggeredTop = true;
        }
    } else if ((isEmpty && v < u) || position.y() < -m_overScrollThreshold) {
        if (!m_hasTriggeredBottom) {
            engine::log::Info(kTag + "Scrolled past bottom threshold.");
            m_hasTriggeredBottom = true;
            onLastIndexReached.Raise();
        }
    }

    if (m_isWheeling)
        FollowWheel();
    // An empty list leaves the button as it is.
    if (goToTopButton() && !isEmpty)
        goToTopButton()->setVisible(y > m_goToTopOffset);
}

// A wheel need not pull past the end, so being at the bottom is enough here. Leaving the bottom
// arms the event again, and only a downward turn raises it.
void DynamicScroll::FollowWheel()
{
    if (m_scrollDirection != ScrollDirection::Vertical || m_totalCount == 0 || !scrollRect())
        return;
    // A list that fits its view is at its bottom wherever it stands.
    const bool fits = scrollRect()->contentHeight() <= scrollRect()->height();
    const bool atBottom = fits || scrollRect()->VerticalNormalizedPosition() <= 0.001;
    if (!atBottom) {
        m_hasTriggeredBottom = false;
    } else if (m_isWheelingDown && !m_hasTriggeredBottom) {
        engine::log::Info(kTag + "Wheeled to the bottom.");
        m_hasTriggeredBottom = true;
        onLastIndexReached.Raise();
    }
}

// Ends a pull that was quick enough for a swipe. Downward past the threshold refreshes; a smaller
// pull, or a swipe back up, returns the list to the top. Either way both thresholds are armed
// again.
void DynamicScroll::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
    engine::log::Info(kTag + "Swipe Detected Direction: {0} hasTriggeredTop: {1} hasTriggeredBottom: {2}",
                      EnumTableOf(swipeGestureData.direction).NameOf(int(swipeGestureData.direction)),
                      m_hasTriggeredTop, m_hasTriggeredBottom);
    const double y = scrollRect() ? scrollRect()->contentY() : 0;
    if (swipeGestureData.direction == SwipeDirection::Up) {
        if (m_hasTriggeredTop && y < 0)
            ResetScrollPosition();
    } else if (swipeGestureData.direction == SwipeDirection::Down && m_hasTriggeredTop) {
        if (y < m_topRefreshThreshold)
            RaiseRefresh();
        else if (y < 0)
            ResetScrollPosition();
    }
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
}

void DynamicScroll::OnEndDrag()
{
    // A straight pull is no swipe, so the release past the threshold is a refresh of its own.
    if (m_hasTriggeredTop && scrollRect()->contentY() < m_topRefreshThreshold)
        RaiseRefresh();
}

// Reached from OnEndDrag and from OnSwipeHandler for the same pull. The first raises the event and
// marks the pull as spent; the next drag clears the mark.
void DynamicScroll::RaiseRefresh()
{
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
    // One pull is one reload, whether its release or its swipe comes first: the content springs back through the
    // threshold after either.
    if (std::exchange(m_isRefreshSpent, true))
        return;
    onUpRefresh.Raise();
}

namespace {

/// The topmost shown item at the window point that takes presses, or null.
QQuickItem* TopmostTaker(QQuickItem* item, QPointF windowPoint)
{
    // A hidden or disabled item rules out everything inside it as well.
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(windowPoint);
    // Outside a clipping item its children are not drawn, so they cannot be hit there.
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // The sort is stable: among equal z the later child stays later, which is the one drawn on
    // top, and the loop starts from the back.
    std::ranges::stable_sort(children, std::less<>(), &QQuickItem::z);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = TopmostTaker(*child, windowPoint))
            return hit;
    }
    // The item itself comes after its children, and only if it takes some mouse button; a plain
    // container lets the search go on behind it.
    return item->acceptedMouseButtons() != Qt::NoButton && item->contains(local) ? item : nullptr;
}

} // namespace

// Whether a press at the point would reach the list. A popup or bar lying over it is found first
// and is no part of the scroll view, so the answer is false.
bool DynamicScroll::IsUncoveredAt(QPointF windowPoint) const
{
    QQuickItem* scroll = scrollRect();
    if (!scroll || !scroll->window())
        return false;
    QQuickItem* hit = TopmostTaker(scroll->window()->contentItem(), windowPoint);
    return hit && (hit == scroll || scroll->isAncestorOf(hit));
}

void DynamicScroll::OnEnable()
{
    // A tap is pieced together from a press and a release. The press is kept only if it lands on
    // the uncovered list.
    engine::input::onPointerDown.Add(this, [this](QPointF canvasPoint) {
        const QPointF at = engine::input::ToWindow(canvasPoint);
        m_tapFrom = IsUncoveredAt(at) ? std::optional(at) : std::nullopt;
    });
    engine::input::onPointerUp.Add(this, [this](QPointF canvasPoint) {
        const QPointF at = engine::input::ToWindow(canvasPoint);
        // Taken and cleared in one step, so one press selects at most once.
        const auto from = std::exchange(m_tapFrom, std::nullopt);
        // Moving further than the platform's drag distance makes it a scroll. The cover is tested
        // again because something may have opened over the list since the press.
        if (!from || QLineF(*from, at).length() > QGuiApplication::styleHints()->startDragDistance() ||
            !IsUncoveredAt(at) || !content())
            return;
        const QPointF inContent = content()->mapFromScene(at);
        SelectAt(inContent.x(), inContent.y());
    });
    if (scrollRect()) {
        scrollRect()->onValueChanged.Add(this, &DynamicScroll::OnValueChanged);
        scrollRect()->onEndDrag.Add(this, &DynamicScroll::OnEndDrag);
        // A new drag may refresh again, and it ends the wheel's rule for the bottom.
        scrollRect()->onBeginDrag.Add(this, [this] {
            m_isRefreshSpent = false;
            m_isWheeling = false;
        });
        // A turn of zero tells no direction. FollowWheel is called from here too, since a list
        // already at its end may not move and so may report no change.
        scrollRect()->onWheel.Add(this, [this](double angle) {
            if (angle == 0)
                return;
            m_isWheeling = true;
            m_isWheelingDown = angle < 0;
            FollowWheel();
        });
    }
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
    m_lastVerticalPosition = 0;
    if (goToTopButton())
        goToTopButton()->setVisible(false);
    if (m_initialized && m_canReset)
        ResetScrollPosition();
    // The view may have moved while the list did not follow it.
    Relayout();
}

// Takes back every handler that OnEnable added, so that the next enable does not double them.
void DynamicScroll::OnDisable()
{
    engine::input::onPointerDown.Remove(this);
    engine::input::onPointerUp.Remove(this);
    // A release after the list is shown again must not pair with a press from before.
    m_tapFrom.reset();
    if (scrollRect()) {
        scrollRect()->onValueChanged.Remove(this);
        scrollRect()->onEndDrag.Remove(this);
        scrollRect()->onBeginDrag.Remove(this);
        scrollRect()->onWheel.Remove(this);
    }
    m_isWheeling = false;
    // The rows stay bound: hidden with the list, they show again with it.
}

// Sets the card's centre at an offset from the content's centre, with y counted upwards, hence the
// minus sign.
void DynamicScroll::PutAtCentreOffset(DynamicScrollTupleBase* tuple, QPointF offset) const
{
    tuple->setSize({m_tupleWidth, m_tupleHeight});
    tuple->setPosition({content()->width() * 0.5 + offset.x() - m_tupleWidth * 0.5,
                        content()->height() * 0.5 - offset.y() - m_tupleHeight * 0.5});
}

// In item order and without the items that have no row, so a position here need not be the item's
// index.
std::vector<DynamicScrollTupleBase*> DynamicScroll::BoundRows() const
{
    std::vector<DynamicScrollTupleBase*> rows;
    for (int i = 0; i < std::min(int(m_bound.size()), m_totalCount); ++i) {
        if (m_bound[i])
            rows.push_back(m_bound[i]);
    }
    return rows;
}

// Stacks the cards in the middle of the view, waits, then deals them out to their places in the
// grid.
engine::Routine DynamicScroll::Arrange()
{
    if (m_tuplePool.empty())
        co_return;
    // An arranged grid follows no layout, so every card has its row.
    for (DynamicScrollTupleBase* tuple : BoundRows()) {
        // A card still moving from an earlier arrangement would leave the stack.
        engine::Tween::KillAll(tuple);
        PutAtCentreOffset(tuple, {0, (content()->height() - viewPort()->height()) * 0.5});
        ShowInView(tuple, true);
    }
    co_await engine::Seconds(m_delayBeforeAnimationStart);
    // Cards may have been taken out meanwhile.
    const std::vector<DynamicScrollTupleBase*> cards = BoundRows();
    const int spread = int(cards.size());
    if (m_contentType != ContentType::Grid || spread == 0)
        co_return;

    for (int k = 0; k < spread; ++k) {
        DynamicScrollTupleBase* tuple = cards[k];
        // Each card goes beneath those already there, so the first one dealt ends up on top.
        const QList<QQuickItem*> siblings = content()->childItems();
        if (!siblings.isEmpty() && siblings.front() != tuple)
            tuple->stackBefore(siblings.front());
        // PutAtCentreOffset is used only to learn the target: the card is moved there, the
        // position read, and the card put back before the tween starts.
        const QPointF from(tuple->x(), tuple->y());
        PutAtCentreOffset(tuple, SpreadTarget(k, spread));
        const QPointF to(tuple->x(), tuple->y());
        tuple->setPosition(from);
        // The tween belongs to the card, so KillAll on the card stops it. With a stagger of 0.1
        // the fourth card starts 0.3 seconds after the first.
        engine::Tween::Value(tuple, 0, 1, m_arrangementDuration,
                             [tuple, from, to](double t) { tuple->setPosition(from + (to - from) * t); })
            .SetEase(QEasingCurve::OutCubic)
            .SetDelay(m_arrangementStagger * k);
    }
}

// The offset of card k for PutAtCentreOffset. Five cards of 100 by 140 in 3 columns, with gaps of
// 10 and 20, no paddings and a view of 600: two rows, 300 in all, so top is 300 - 70 = 230. Card 4
// is in row 1, column 1, at y 230 - 160 = 70.
QPointF DynamicScroll::SpreadTarget(int k, int count) const
{
    const int c = std::max(1, m_columnCount);
    const double cw = m_tupleWidth, ch = m_tupleHeight, sx = m_columnSpacing, sy = m_tupleSpacing;
    const double viewport = viewPort()->height();
    const int rows = (count + c - 1) / c;
    const double grid = ch * rows + sy * (rows - 1) + m_paddingTop + m_paddingBottom;
    double top = std::max(grid, viewport) * 0.5 - ch * 0.5;
    // A single row can be centred or hung from the top of the view, lowered by the top padding.
    // With a view of 600, cards 140 high and padding 20, that is 300 - 70 - 20 = 210.
    if (m_expandDownwards && count <= c)
        top = m_centerIfSingleRow ? 0 : std::min(top, viewport * 0.5 - ch * 0.5 - m_paddingTop);

    const int row = k / c;
    const int column = k % c;
    // Every row is centred, a short last row too.
    const int inRow = row == rows - 1 ? count - c * row : c;
    return {column * (cw + sx) + cw * 0.5 - (cw * inRow + sx * (inRow - 1)) * 0.5, top - row * (ch + sy)};
}

// Slides to an item and gives its row the focus on arrival; an index outside the list is ignored.
void DynamicScroll::MoveToElement(int index)
{
    if (index < 0 || index >= m_totalCount || !scrollRect())
        return;
    const bool isHorizontal = m_scrollDirection == ScrollDirection::Horizontal;
    double target = 0;
    if (isHorizontal) {
        // The content moves left as the list scrolls right, hence the signs.
        target = -(m_tupleSpacing * 0.5 - m_paddingLeft - m_tupleWidth * index - m_tupleSpacing * (index - 1));
    } else {
        const int line = index / PerLine();
        target = m_paddingTop + m_tupleHeight * line + m_tupleSpacing * (line - 1);
        if (index == m_totalCount - 1)
            target += m_paddingBottom;
    }
    // A flick still running would work against the tween.
    scrollRect()->StopMovement();
    // The row may be made only as the list gets there.
    engine::Tween::Property(scrollRect(), isHorizontal ? "contentX" : "contentY", target, 0.5)
        .SetEase(QEasingCurve::OutCubic)
        .OnComplete(Guarded([this, index] {
            if (DynamicScrollTupleBase* tuple = TupleAt(index))
                tuple->OnFocus();
        }));
}

// Takes one card out of an arranged grid and closes the gap at once, without an animation.
void DynamicScroll::RemoveCard(DynamicScrollTupleBase* tuple)
{
    const auto found = std::ranges::find(m_bound, tuple);
    // Null has to be tested as well, because an item without a row is a null entry and would be
    // found.
    if (!tuple || found == m_bound.end())
        return;
    tuple->SetActive(false);
    m_bound.erase(found);
    // Out of the pool, so that the card is neither resized, reused nor found by a tap again.
    std::erase(m_tuplePool, tuple);
    const std::vector<DynamicScrollTupleBase*> cards = BoundRows();
    for (int k = 0; k < int(cards.size()); ++k) {
        // A card still being dealt would otherwise go on to its former place.
        engine::Tween::KillAll(cards[k]);
        PutAtCentreOffset(cards[k], SpreadTarget(k, int(cards.size())));
    }
    // Entries after the removed one have moved up, so each row's visibility is set anew.
    Relayout(true);
}

void DynamicScroll::RemoveAt(int index, Items data)
{
    if (index < 0)
        return;
    if (!data.empty())
        m_dataList = std::move(data);
    m_totalCount = int(m_dataList.size());
    // The items after the index moved up: their rows are filled again.
    ReleaseAll();
    // Sized to the data again with no rows in it; Relayout then binds those near the view from the
    // spare ones.
    m_bound.assign(m_dataList.size(), nullptr);
    Relayout();
    UpdateContent();
}

// Searches the buttons at any depth below the row. A hidden button or one that cannot be pressed
// does not count, so a tap there selects the row.
bool DynamicScroll::IsOnOwnButton(const DynamicScrollTupleBase& tuple, QPointF inContent) const
{
    const QList<NimbButtonHandler*> handlers = tuple.findChildren<NimbButtonHandler*>();
    return std::ranges::any_of(handlers, [&](const NimbButtonHandler* handler) {
        const engine::Button* button = handler->NimbButton();
        return button && button->isVisible() && button->IsInteractable() &&
               button->contains(button->mapFromItem(content(), inContent));
    });
}

// Takes a point in the content's coordinates. Spare and unseen rows are hidden and therefore
// passed over, and the first row that contains the point ends the search.
void DynamicScroll::SelectAt(double x, double y)
{
    for (DynamicScrollTupleBase* tuple : m_tuplePool) {
        if (!tuple || !tuple->isVisible() || !QRectF(tuple->position(), tuple->size()).contains(x, y))
            continue;
        // A row's selection is a tap as a button's is: one at a time across the app, in the trail, felt. A tap on
        // one of the row's own buttons is that button's, which takes the lock itself.
        if (IsOnOwnButton(*tuple, QPointF(x, y)))
            return;
        // Made at the first selection and used for all rows after that.
        if (!m_selectionHandler) {
            m_selectionHandler = new NimbButtonHandler(this);
            m_selectionHandler->SetBasicHaptic();
        }
        m_selectionHandler->TakeTap(tuple->objectName().isEmpty() ? objectName() : tuple->objectName(),
                                    [tuple] { tuple->OnSelected(); });
        return;
    }
}

} // namespace trelm
