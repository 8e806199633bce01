#pragma once

#include <optional>

#include "DynamicScrollTuple.h"

#include "ui/layout/GridCells.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace trelm {

struct SwipeGestureData;

class NimbButtonHandler;

/// The app's one list and grid. It keeps rows only for the items in view and a line or so around them, refilling a
/// row that scrolls away with the item that comes into view, sizes the content, and tells the screen when the list is
/// scrolled past its bottom (the next page) or pulled down past its top (a reload).
class DynamicScroll : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class ScrollDirection { Vertical, Horizontal };
    Q_ENUM(ScrollDirection)
    enum class ContentType { Vertical, Horizontal, Grid };
    Q_ENUM(ContentType)

private:
    SCENE_REF(engine::ScrollView, scrollRect)
    SCENE_REF(QQuickItem, content)
    SCENE_REF(QQuickItem, viewPort)
    SCENE_OPTIONAL_REF(QQuickItem, goToTopButton)
    SCENE_VALUE(ScrollDirection, scrollDirection, ScrollDirection::Vertical)
    SCENE_VALUE(ContentType, contentType, ContentType::Vertical)
    /// Cells in a row of a grid, and the gap between two cells of a row.
    SCENE_VALUE(int, columnCount, 3)
    SCENE_VALUE(double, columnSpacing, 0)
    SCENE_VALUE(bool, disableScrollBarWhenNotNeeded, false)
    SCENE_VALUE(bool, isElasticScroll, true)
    SCENE_VALUE(double, paddingLeft, 0)
    SCENE_VALUE(double, paddingRight, 0)
    SCENE_VALUE(double, paddingTop, 0)
    SCENE_VALUE(double, paddingBottom, 0)
    SCENE_VALUE(double, tupleSpacing, 0)
    /// The rows of a vertical list flow into as many columns as fit its width at the template's width, left to right
    /// and then down, the columns as far apart as the rows; the columns share the width, up to a readable column.
    SCENE_VALUE(bool, flowIntoColumns, false)
    SCENE_VALUE(bool, forceExpandWidth, false)
    SCENE_VALUE(bool, forceExpandHeight, false)
    SCENE_VALUE(double, goToTopOffset, 1)
    SCENE_VALUE(double, overScrollThreshold, 0.05)
    SCENE_VALUE(double, topRefreshThreshold, -100)
    SCENE_VALUE(bool, canReset, true)
    SCENE_VALUE(double, arrangementDuration, 0.6)
    SCENE_VALUE(double, arrangementStagger, 0.04)
    SCENE_VALUE(double, delayBeforeAnimationStart, 0.5)
    SCENE_VALUE(bool, expandDownwards, true)
    SCENE_VALUE(bool, centerIfSingleRow, true)
    /// Lines of rows kept bound beyond each edge of the view, so that a row is filled before it shows.
    SCENE_VALUE(int, cacheLines, 1)

public:
    using Items = std::vector<std::shared_ptr<void>>;

    using Component::Component;

    /// Binds the list to new data. The rows are made from the template and must be of type TTuple.
    template <typename TTuple>
    void InitializeScroll(const std::vector<std::shared_ptr<typename TTuple::DataType>>& data,
                          const engine::Template& prefab, std::function<void()> onInitialized = {},
                          bool animateArrangement = false, bool changeArrangement = true)
    {
        Initialize(Erase(data), prefab, Maker<TTuple>(), std::move(onInitialized), animateArrangement,
                   changeArrangement);
    }

    /// Starts again at the top with new data and the same template.
    template <typename TTuple>
    void UpdateData(const std::vector<std::shared_ptr<typename TTuple::DataType>>& newData,
                    std::function<void()> onInitialized = {})
    {
        ResetScrollPosition();
        InitializeScroll<TTuple>(newData, m_prefab, std::move(onInitialized), false, true);
    }

    /// Appends a page of items.
    template <typename TTuple>
    void AddDataRange(const std::vector<std::shared_ptr<typename TTuple::DataType>>& newItems,
                      bool insertAtStart = false, std::function<void()> onInitialized = {})
    {
        AddRange(Erase(newItems), insertAtStart, std::move(onInitialized));
    }

    /// Takes the item at the index out: the caller hands the remaining items, in order.
    template <typename TTuple>
    void RemoveDataAt(int index, const std::vector<std::shared_ptr<typename TTuple::DataType>>& data)
    {
        RemoveAt(index, Erase(data));
    }

    /// Hides every row and empties the list.
    void Clear();
    /// Glides the row at the index into view and focuses it; any other index does nothing.
    void MoveToElement(int index);
    /// Takes a card out of the grid and closes the gap at once.
    void RemoveCard(DynamicScrollTupleBase* tuple);
    /// Glides back to the start, then runs the action.
    void ScrollToTop(std::function<void()> onTopReached = {});
    /// The go-to-top button's action.
    Q_INVOKABLE void GoToTop() { ScrollToTop(); }
    /// The pull-to-refresh decision for a swipe that the screen hands on.
    void OnSwipeHandler(const SwipeGestureData& swipeGestureData);
    /// Puts the list at its start at once.
    void ResetScrollPosition();
    /// A tap on the list, in the content's units: the shown row under it is selected. The list watches the pointer
    /// without taking it, so that a drag still scrolls, and counts a press released in place as a tap when nothing
    /// lies over the list there.
    void SelectAt(double x, double y);
    /// Whether a point of the content lies on a button of the row's own, which acts for itself there.
    bool IsOnOwnButton(const DynamicScrollTupleBase& tuple, QPointF inContent) const;

    /// What the grid fitting works on: the view's width, the cell size, the gaps, the side padding and the columns.
    Utility::GridLayout GridLayout() const;
    /// Cells of the layout's size in its columns, with its gaps and side padding, in place of the template's size.
    void SetGridLayout(const Utility::GridLayout& layout);
    /// Runs the given fitting again whenever the view's width changes, as a resized window changes it.
    void RefitOnResize(std::function<void()> fit) { m_refit = std::move(fit); }

    QQuickItem* Content() const { return content(); }
    int Count() const { return m_totalCount; }
    /// The items laid side by side in a line: a grid's columns, the columns that a flowing list's rows fill, or one.
    int PerLine() const;
    /// Every row made so far, in the order made: those bound near the view and the spare ones.
    const std::vector<DynamicScrollTupleBase*>& Pool() const { return m_tuplePool; }
    /// The row that shows the item at the index, or null while the item is too far from the view to have one.
    DynamicScrollTupleBase* TupleAt(int index) const;

    engine::Event<> onLastIndexReached;
    engine::Event<> onUpRefresh;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsUncoveredAt(QPointF windowPoint) const;
    using MakeTuple = std::function<DynamicScrollTupleBase*(QQuickItem*)>;

    template <typename T>
    static Items Erase(const std::vector<std::shared_ptr<T>>& data)
    {
        return {data.begin(), data.end()};
    }

    template <typename TTuple>
    static MakeTuple Maker()
    {
        return [](QQuickItem* item) -> DynamicScrollTupleBase* {
            auto* tuple = qobject_cast<TTuple*>(item);
            if (!tuple)
                engine::log::Error("Prefab missing component {0}", TTuple::staticMetaObject.className());
            return tuple;
        };
    }

    void Initialize(Items data, const engine::Template& prefab, MakeTuple make, std::function<void()> onInitialized,
                    bool animateArrangement, bool changeArrangement);
    void AddRange(Items newItems, bool insertAtStart, std::function<void()> onInitialized);
    void RemoveAt(int index, Items data);
    /// Binds the rows near the view ten a frame after the first, so that a long list does not stall one frame.
    engine::Routine FillPool(std::function<void()> onComplete);
    bool IsNearViewBound() const;
    /// Refills a spare row, or makes one, for the item at the index; false when the template makes no row.
    bool SpawnTuple(int index);
    void Place(DynamicScrollTupleBase* tuple, int index) const;
    /// Counts again the columns that a flowing list's rows fill, and moves the rows when the count changes.
    void FitFlow();
    void UpdateContentSize();
    void UpdateContent();
    void OnValueChanged(QPointF position);
    /// Whether the rows sit where the layout puts them, so that the scroll position tells which ones show.
    bool FollowsLayout() const;
    /// The indices whose rows lie in the viewport widened by that many lines at each end, by the layout; every index
    /// while rows sit elsewhere.
    std::pair<int, int> RowsInView(int extraLines = 0) const;
    /// Gives up the rows that went far from the view, binds those that came near it, and draws only those in it:
    /// the others each cost a frame its drawing. After the rows moved otherwise than by a scroll, every bound row is
    /// looked at again.
    void Relayout(bool everyRow = false);
    /// Puts the row of the index back among the spare ones.
    void Release(int index);
    void ReleaseAll();
    /// A hidden item stays in the scene graph, which walks it whenever the content moves: a row out of view also
    /// leaves the content until it comes back.
    void ShowInView(DynamicScrollTupleBase* tuple, bool isInView) const;
    void OnEndDrag();
    /// A wheel stops at the ends instead of pulling past them: reaching the bottom is its end of the list, and
    /// leaving the bottom lets the next arrival ask again, as each swipe of a drag does.
    void FollowWheel();
    void RaiseRefresh();
    void WatchViewport();
    /// The rows bound to items, in the items' order.
    std::vector<DynamicScrollTupleBase*> BoundRows() const;
    engine::Routine Arrange();
    /// Where the card at index k of a spread grid of `count` cards goes, as an offset from the content's centre.
    QPointF SpreadTarget(int k, int count) const;
    /// Where a card's centre sits, in the content's frame with y pointing up from its centre.
    void PutAtCentreOffset(DynamicScrollTupleBase* tuple, QPointF offset) const;

    Items m_dataList;
    std::vector<DynamicScrollTupleBase*> m_tuplePool;
    /// By index, the row bound to each item, or null.
    std::vector<DynamicScrollTupleBase*> m_bound;
    /// Rows bound to nothing, out of the content; the last is refilled first.
    std::vector<DynamicScrollTupleBase*> m_spare;
    /// How many more rows the running fill lets this frame bind; no limit once it is done.
    int m_bindBudget = std::numeric_limits<int>::max();
    /// Where a press on the list began, in the window, while it may still end as a tap.
    std::optional<QPointF> m_tapFrom;
    /// Made at the first selection: what lets a row's tap through the app-wide lock.
    QPointer<NimbButtonHandler> m_selectionHandler;
    engine::Template m_prefab;
    MakeTuple m_make;
    engine::RoutineHandle m_fill;
    double m_tupleWidth = 100;
    double m_tupleHeight = 100;
    int m_flowColumns = 1;
    /// The template's own width, which a flowing list's rows grow from.
    double m_rowWidth = 0;
    int m_totalCount = 0;
    bool m_initialized = false;
    bool m_hasTriggeredTop = false;
    bool m_hasTriggeredBottom = false;
    /// The last move came from the wheel, and which way it turned.
    bool m_isWheeling = false;
    bool m_isWheelingDown = false;
    bool m_isLayoutEnabled = true;
    bool m_canPlaySpreadAnimation = false;
    bool m_isResizePending = false;
    bool m_hasTemplateSize = false;
    /// The cells take the size of a fitted layout rather than the template's.
    bool m_hasFittedCells = false;
    std::function<void()> m_refit;
    /// Set once a pull has asked for its reload; a new press clears it.
    bool m_isRefreshSpent = false;
    double m_lastVerticalPosition = 0;
    /// The indices whose rows the last layout kept bound, and those of them it drew.
    std::pair<int, int> m_kept{0, 0};
    std::pair<int, int> m_drawn{0, 0};
    /// Set when the template made no row of the list's type, so that it is not tried again for every row.
    bool m_isTemplateBroken = false;
    bool m_isWatchingViewport = false;
};

} // namespace trelm
