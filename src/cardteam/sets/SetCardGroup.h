#pragma once

#include "cardteam/sets/SetCard.h"

#include <QPointer>

namespace trelm {

/// The sets of one row of a grid, one for each column.
struct SetCardRow {
    std::vector<std::shared_ptr<SetDetailsScreenData>> sets;
};

/// A row of set tiles, the set tiles being the children of its layout. A fill shows the tile of each column whose
/// set is present and hides the others.
class SetCardGroup : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The row's layout; the set tiles are its children.
    SCENE_REF(QQuickItem, horizontalLayoutGroup)
    DYNAMIC_SCROLL_TUPLE(SetCardRow)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    /// Fills at every index, the row's own included, so that a reused row never keeps the sets of its last fill.
    void UpdateTuple(const std::shared_ptr<SetCardRow>& data, int index);

    const std::vector<QPointer<SetCard>>& setCards() const { return m_setCards; }
    /// The row's place in its grid; -1 until it is first filled.
    int index() const { return m_index; }

protected:
    void Start() override;

private:
    std::vector<QPointer<SetCard>> m_setCards;
    int m_index = -1;
};

} // namespace trelm
