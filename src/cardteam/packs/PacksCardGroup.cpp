/*
 * Keeps one row of a pack grid: the start tops the row up to a tile for each column, and a later
 * fill reuses those tiles for the row's packs.
 */
#include "PacksCardGroup.h"

#include "cardteam/list/RowTiles.h"
#include "shell/utility/GridFitting.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace trelm {
namespace {

const engine::Template kPackTemplate(":/Trelm/CardTeam/packs/PackCardView.qml");

} // namespace

void PacksCardGroup::Start()
{
    m_packCardTemplates = TilesOf<PackCardTupple>(horizontalLayoutGroup());
    if (m_packCardTemplates.empty()) {
        engine::log::Error("[PacksCardGroup] The row holds no pack tile.");
        return;
    }
    while (int(m_packCardTemplates.size()) < Utility::kCardsPerRow) {
        auto* tile = kPackTemplate.Instantiate<PackCardTupple>(horizontalLayoutGroup());
        if (!tile)
            return;
        m_packCardTemplates.emplace_back(tile);
    }
}

void PacksCardGroup::UpdateTuple(const std::shared_ptr<PackCardRow>& data, int index)
{
    m_index = index;
    const int columns = int(m_packCardTemplates.size());
    // With 3 tiles, column 1 of row 2 is numbered 2 * 3 + 1 = 7, so the numbering runs on from row
    // to row; null data passes no packs.
    FillRowTiles(m_packCardTemplates, data ? &data->packs : nullptr,
                 [index, columns](std::size_t column) { return index * columns + int(column); });
}

} // namespace trelm
