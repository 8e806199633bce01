#pragma once

#include "cardteam/card/UICard.h"

#include <QPointer>

namespace trelm {

/// The cards of one row of a grid, one for each column.
struct BinderCardRow {
    std::vector<std::shared_ptr<PlayerCard>> cards;
};

/// A row of card tiles, the tiles being the children of its layout. A fill shows the tile of each column whose card
/// is present and hides the others. The binder fills its grid with single cards; this row is for grids laid out a
/// row at a time.
class BinderCardGroup : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The row's layout; the card tiles are its children.
    SCENE_REF(QQuickItem, horizontalLayoutGroup)
    DYNAMIC_SCROLL_TUPLE(BinderCardRow)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    /// Fills at every index, the row's own included, so that a reused row never keeps the cards of its last fill.
    void UpdateTuple(const std::shared_ptr<BinderCardRow>& data, int index);

    const std::vector<QPointer<UICard>>& binderCards() const { return m_binderCards; }
    /// The row's place in its grid; -1 until it is first filled.
    int index() const { return m_index; }

protected:
    void Start() override;

private:
    std::vector<QPointer<UICard>> m_binderCards;
    int m_index = -1;
};

} // namespace trelm
