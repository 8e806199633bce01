/*
 * Builds the chemistry rows once for a card and ignores further calls until OnExitScreen clears
 * them and the flag that blocks a rebuild.
 */
#include "cardteam/detail/EquippablesScreen.h"

#include "cardteam/detail/DetailRows.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/PlayerCard.h"

#include "engine/core/Log.h"

namespace trelm {

void EquippablesScreen::InitEquippableScreen(const std::shared_ptr<PlayerCard>& playerCard)
{
    if (m_isInitialized)
        return;
    if (!playerCard) {
        engine::log::Error("Player card is not set.");
        return;
    }
    // Set only past the null check, so a call without a card can be repeated.
    m_isInitialized = true;
    const CardTeamData* data = CardTeamData::Current();
    SetChemistryRows(DetailRows::Chemistries(*playerCard, data ? data->chemistryInfo.get() : nullptr));
}

void EquippablesScreen::OnExitScreen()
{
    m_isInitialized = false;
    SetChemistryRows({});
}

} // namespace trelm
