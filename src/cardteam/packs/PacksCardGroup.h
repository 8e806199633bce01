#pragma once

#include "cardteam/packs/PackCardTupple.h"

#include <QPointer>

namespace trelm {

/// The packs of one row of a grid, one for each column.
struct PackCardRow {
    std::vector<std::shared_ptr<PackCard>> packs;
};

/// A row of pack tiles, one a grid column: the tiles it holds are reused, and the rest are made from the pack
/// tile's own template. A fill shows the tile of each column whose pack is present and hides the others.
class PacksCardGroup : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    /// The row's layout; the pack tiles are its children.
    SCENE_REF(QQuickItem, horizontalLayoutGroup)
    SCENE_OPTIONAL_REF(QQuickItem, fantasyPackSprite)
    DYNAMIC_SCROLL_TUPLE(PackCardRow)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<PackCardRow>& data, int index);

    const std::vector<QPointer<PackCardTupple>>& packCardTemplates() const { return m_packCardTemplates; }
    /// The row's place in its grid; -1 until it is first filled.
    int index() const { return m_index; }

protected:
    void Start() override;

private:
    std::vector<QPointer<PackCardTupple>> m_packCardTemplates;
    int m_index = -1;
};

} // namespace trelm
