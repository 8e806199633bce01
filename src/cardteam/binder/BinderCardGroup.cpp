/*
 * Collects the row's card tiles once at start and refills those same tiles on every update, so
 * Start has to run before UpdateTuple finds any.
 */
#include "BinderCardGroup.h"

#include "cardteam/list/RowTiles.h"

#include "engine/core/Log.h"

namespace trelm {

void BinderCardGroup::Start()
{
    m_binderCards = TilesOf<UICard>(horizontalLayoutGroup());
    if (m_binderCards.empty())
        engine::log::Error("BinderCardGroup requires at least three UICard elements.");
}

void BinderCardGroup::UpdateTuple(const std::shared_ptr<BinderCardRow>& data, int index)
{
    m_index = index;
    FillRowTiles(m_binderCards, data ? &data->cards : nullptr, [](std::size_t) { return 0; });
}

} // namespace trelm
