/*
 * Collects the set tiles of a grid row once and refills them from each row's data.
 */
#include "SetCardGroup.h"

#include "cardteam/list/RowTiles.h"

#include "engine/core/Log.h"

namespace trelm {

void SetCardGroup::Start()
{
    m_setCards = TilesOf<SetCard>(horizontalLayoutGroup());
    // Too few tiles is only logged; the row still fills those it has.
    if (m_setCards.size() < 3)
        engine::log::Error("setCards requires at least three SetCard elements.");
}

void SetCardGroup::UpdateTuple(const std::shared_ptr<SetCardRow>& data, int index)
{
    m_index = index;
    FillRowTiles(m_setCards, data ? &data->sets : nullptr, [](std::size_t column) { return int(column); });
}

} // namespace trelm
