#include "DynamicScroll.h"

#include "ui/gestures/GestureData.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace trelm {

namespace {

const QString kTag = "<color=green>##DS</color> ";
const QString kErrorTag = "<color=red>##DS</color> ";

} // namespace

void DynamicScroll::Initialize(Items data, const engine::Template& prefab, MakeTuple make,
                               std::function<void()> onInitialized, bool animateArrangement, bool changeArrangement)
{
    if (!prefab.IsSet()) {
        engine::log::Error(kErrorTag + "Prefab is null. Cannot initialize scroll.");
        return;
    }
    if (scrollRect() && m_isElasticScroll)
        scrollRect()->setBoundsBehavior(QQuickFlickable::DragAndOvershootBounds);

    // A fill still running for earlier data is abandoned; this one rebinds the whole pool.
    m_fill.Stop();
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
    m_dataList.clear();
    ResetScrollPosition();
    m_dataList = std::move(data);

    if (prefab.Path() != m_prefab.Path())
        m_hasTemplateSize = false;
    m_prefab = prefab;
    m_make = std::move(make);
    m_totalCount = int(m_dataList.size());
    m_canPlaySpreadAnimation = animateArrangement;
    m_isLayoutEnabled = changeArrangement && !animateArrangement;

    m_fill = StartCoroutine(FillPool(Guarded([this, onInitialized = std::move(onInitialized), animateArrangement] {
        m_initialized = true;
        if (onInitialized)
            onInitialized();
        if (animateArrangement)
            StartCoroutine(Arrange());
    })));
    UpdateContentSize();
}

engine::Routine DynamicScroll::FillPool(std::function<void()> onComplete)
{
    for (int i = 0; i < m_totalCount; ++i) {
        SpawnTuple(i);
        if (i % 10 == 0)
            co_await engine::NextFrame();
    }
    for (size_t i = m_totalCount; i < m_tuplePool.size(); ++i)
        m_tuplePool[i]->SetActive(false);
    onComplete();
}

void DynamicScroll::SpawnTuple(int index)
{
    DynamicScrollTupleBase* tuple = size_t(index) < m_tuplePool.size() ? m_tuplePool[index] : nullptr;
    if (!tuple) {
        QQuickItem* item = m_prefab.Instantiate(content());
        if (!item)
            return;
        tuple = m_make(item);
        if (!tuple) {
            engine::Destroy(item);
            return;
        }
        tuple->setObjectName(QString("%1_%2").arg(QFileInfo(m_prefab.Path()).baseName()).arg(index + 1));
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
    }

    if (m_canPlaySpreadAnimation)
        PutAtCentreOffset(tuple, {0, (content()->height() - viewPort()->height()) * 0.5});
    ShowInView(tuple, true);
    if (size_t(index) >= m_dataList.size()) {
        tuple->SetActive(false);
        return;
    }
    if (m_isLayoutEnabled)
        Place(tuple, index);
    const auto [first, last] = RowsInView();
    ShowInView(tuple, index >= first && index < last);
    tuple->Bind(m_dataList[index], index);
}

std::pair<int, int> DynamicScroll::RowsInView() const
{
    // Rows past the data are hidden by the fill and stay so.
    const int count = std::min(int(m_tuplePool.size()), m_totalCount);
    const bool isVertical = m_scrollDirection == ScrollDirection::Vertical;
    const bool followsLayout =
        m_isLayoutEnabled && !m_canPlaySpreadAnimation && scrollRect() &&
        (isVertical ? m_contentType != ContentType::Horizontal : m_contentType == ContentType::Horizontal);
    if (!followsLayout)
        return {0, count};
    const double start =
        isVertical ? scrollRect()->contentY() - m_paddingTop : scrollRect()->contentX() - m_paddingLeft;
    const double length = isVertical ? viewPort()->height() : viewPort()->width();
    const double pitch = (isVertical ? m_tupleHeight : m_tupleWidth) + m_tupleSpacing;
    if (pitch <= 0)
        return {0, count};
    const int perLine = m_contentType == ContentType::Grid ? std::max(1, m_columnCount) : 1;
    const int firstLine = int(std::floor(start / pitch));
    const int lastLine = int(std::floor((start + length) / pitch)) + 1;
    return {std::clamp(firstLine * perLine, 0, count), std::clamp(lastLine * perLine, 0, count)};
}

void DynamicScroll::Cull(bool everyRow)
{
    if (everyRow)
        m_drawn = {0, std::min(int(m_tuplePool.size()), m_totalCount)};
    const auto [first, last] = RowsInView();
    const auto [drawnFirst, drawnLast] = std::exchange(m_drawn, {first, last});
    // Only the rows that came into view or left it change.
    const int from = std::min(first, drawnFirst);
    const int to = std::min({int(m_tuplePool.size()), m_totalCount, std::max(last, drawnLast)});
    for (int i = from; i < to; ++i)
        ShowInView(m_tuplePool[i], i >= first && i < last);
}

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

void DynamicScroll::Place(DynamicScrollTupleBase* tuple, int index) const
{
    switch (m_contentType) {
    case ContentType::Vertical:
        tuple->setPosition({m_paddingLeft, m_paddingTop + index * (m_tupleHeight + m_tupleSpacing)});
        break;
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

void DynamicScroll::UpdateContentSize()
{
    int n = m_totalCount;
    // Each grid is sized by its own column count.
    if (m_contentType == ContentType::Grid)
        n = (n + std::max(1, m_columnCount) - 1) / std::max(1, m_columnCount);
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
        content()->setHeight(std::max(length, viewPort()->height()));
    }
    Cull(true);
}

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
        m_isResizePending = false;
        UpdateContentSize();
    });
}

void DynamicScroll::AddRange(Items newItems, bool insertAtStart, std::function<void()> onInitialized)
{
    engine::log::Info(kTag + "Updating Range new Update: {0} current Range: {1}", int(newItems.size()), m_totalCount);
    if (newItems.empty()) {
        m_hasTriggeredTop = false;
        m_hasTriggeredBottom = false;
        return;
    }
    if (insertAtStart) {
        // Every row is rebound, so each item keeps the row of its index.
        m_dataList.insert(m_dataList.begin(), newItems.begin(), newItems.end());
        m_totalCount = int(m_dataList.size());
        for (int i = 0; i < m_totalCount; ++i)
            SpawnTuple(i);
    } else {
        for (auto& item : newItems) {
            m_dataList.push_back(std::move(item));
            // A hidden row left by a shorter list serves this index again.
            SpawnTuple(int(m_dataList.size()) - 1);
        }
        m_totalCount = int(m_dataList.size());
    }
    engine::log::Info(kTag + "Updating Range Completed current Range: {0}", m_totalCount);

    UpdateContent();
    if (!m_tuplePool.empty())
        m_tuplePool.front()->OnFocus();
    if (onInitialized)
        onInitialized();
    m_hasTriggeredBottom = false;
}

void DynamicScroll::Clear()
{
    if (m_totalCount == 0)
        return;
    m_fill.Stop();
    HideAll();
    m_dataList.clear();
    m_totalCount = 0;
    UpdateContent();
    if (scrollRect()) {
        scrollRect()->setContentX(0);
        scrollRect()->setContentY(0);
    }
}

void DynamicScroll::HideAll()
{
    for (auto* tuple : m_tuplePool)
        tuple->SetActive(false);
}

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

void DynamicScroll::OnValueChanged(QPointF position)
{
    Cull();
    const double v = scrollRect()->VerticalNormalizedPosition();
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

    if (goToTopButton() && !isEmpty)
        goToTopButton()->setVisible(y > m_goToTopOffset);
}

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

void DynamicScroll::OnEnable()
{
    if (scrollRect()) {
        scrollRect()->onValueChanged.Add(this, &DynamicScroll::OnValueChanged);
        scrollRect()->onEndDrag.Add(this, &DynamicScroll::OnEndDrag);
        scrollRect()->onBeginDrag.Add(this, [this] { m_isRefreshSpent = false; });
    }
    m_hasTriggeredTop = false;
    m_hasTriggeredBottom = false;
    m_lastVerticalPosition = 0;
    if (goToTopButton())
        goToTopButton()->setVisible(false);
    if (m_initialized && m_canReset)
        ResetScrollPosition();
}

void DynamicScroll::OnDisable()
{
    if (scrollRect()) {
        scrollRect()->onValueChanged.Remove(this);
        scrollRect()->onEndDrag.Remove(this);
        scrollRect()->onBeginDrag.Remove(this);
    }
    HideAll();
}

void DynamicScroll::PutAtCentreOffset(DynamicScrollTupleBase* tuple, QPointF offset) const
{
    tuple->setSize({m_tupleWidth, m_tupleHeight});
    tuple->setPosition({content()->width() * 0.5 + offset.x() - m_tupleWidth * 0.5,
                        content()->height() * 0.5 - offset.y() - m_tupleHeight * 0.5});
}

engine::Routine DynamicScroll::Arrange()
{
    if (m_tuplePool.empty())
        co_return;
    const int count = std::min<int>(m_totalCount, int(m_tuplePool.size()));
    for (int k = 0; k < count; ++k) {
        engine::Tween::KillAll(m_tuplePool[k]);
        PutAtCentreOffset(m_tuplePool[k], {0, (content()->height() - viewPort()->height()) * 0.5});
        ShowInView(m_tuplePool[k], true);
    }
    co_await engine::Seconds(m_delayBeforeAnimationStart);
    // Cards may have been taken out meanwhile.
    const int spread = std::min<int>(m_totalCount, int(m_tuplePool.size()));
    if (m_contentType != ContentType::Grid || spread == 0)
        co_return;

    for (int k = 0; k < spread; ++k) {
        DynamicScrollTupleBase* tuple = m_tuplePool[k];
        const QList<QQuickItem*> siblings = content()->childItems();
        if (!siblings.isEmpty() && siblings.front() != tuple)
            tuple->stackBefore(siblings.front());
        const QPointF from(tuple->x(), tuple->y());
        PutAtCentreOffset(tuple, SpreadTarget(k, spread));
        const QPointF to(tuple->x(), tuple->y());
        tuple->setPosition(from);
        engine::Tween::Value(tuple, 0, 1, m_arrangementDuration,
                             [tuple, from, to](double t) { tuple->setPosition(from + (to - from) * t); })
            .SetEase(QEasingCurve::OutCubic)
            .SetDelay(m_arrangementStagger * k);
    }
}

QPointF DynamicScroll::SpreadTarget(int k, int count) const
{
    const int c = std::max(1, m_columnCount);
    const double cw = m_tupleWidth, ch = m_tupleHeight, sx = m_columnSpacing, sy = m_tupleSpacing;
    const double viewport = viewPort()->height();
    const int rows = (count + c - 1) / c;
    const double grid = ch * rows + sy * (rows - 1) + m_paddingTop + m_paddingBottom;
    double top = std::max(grid, viewport) * 0.5 - ch * 0.5;
    if (m_expandDownwards && count <= c)
        top = m_centerIfSingleRow ? 0 : std::min(top, viewport * 0.5 - ch * 0.5 - m_paddingTop);

    const int row = k / c;
    const int column = k % c;
    // Every row is centred, a short last row too.
    const int inRow = row == rows - 1 ? count - c * row : c;
    return {column * (cw + sx) + cw * 0.5 - (cw * inRow + sx * (inRow - 1)) * 0.5, top - row * (ch + sy)};
}

void DynamicScroll::MoveToElement(int index)
{
    if (index < 0 || index >= m_totalCount || size_t(index) >= m_tuplePool.size() || !scrollRect())
        return;
    const bool isHorizontal = m_scrollDirection == ScrollDirection::Horizontal;
    double target = 0;
    if (isHorizontal) {
        // The content moves left as the list scrolls right, hence the signs.
        target = -(m_tupleSpacing * 0.5 - m_paddingLeft - m_tupleWidth * index - m_tupleSpacing * (index - 1));
    } else {
        target = m_paddingTop + m_tupleHeight * index + m_tupleSpacing * (index - 1);
        if (index == m_totalCount - 1)
            target += m_paddingBottom;
    }
    scrollRect()->StopMovement();
    engine::Tween::Property(scrollRect(), isHorizontal ? "contentX" : "contentY", target, 0.5)
        .SetEase(QEasingCurve::OutCubic);
    m_tuplePool[index]->OnFocus();
}

void DynamicScroll::RemoveCard(DynamicScrollTupleBase* tuple)
{
    const auto found = std::ranges::find(m_tuplePool, tuple);
    if (found == m_tuplePool.end())
        return;
    tuple->SetActive(false);
    m_tuplePool.erase(found);
    const int count = std::min<int>(m_totalCount, int(m_tuplePool.size()));
    for (int k = 0; k < count; ++k) {
        engine::Tween::KillAll(m_tuplePool[k]);
        PutAtCentreOffset(m_tuplePool[k], SpreadTarget(k, count));
    }
    Cull(true);
}

void DynamicScroll::RemoveAt(int index, Items data)
{
    if (index < 0)
        return;
    if (!data.empty())
        m_dataList = std::move(data);
    m_totalCount = int(m_dataList.size());
    UpdateContent();
}

} // namespace trelm
