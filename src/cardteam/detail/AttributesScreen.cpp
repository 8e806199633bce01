/*
 * Turns the card's key ratings into bar rows, once between two exits.
 */
#include "cardteam/detail/AttributesScreen.h"

#include "cardteam/detail/DetailRows.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/PlayerCard.h"

#include "engine/core/Log.h"

namespace trelm {

void AttributesScreen::InitAttributeCompareScreen(const std::shared_ptr<PlayerCard>& baseCard)
{
    // The flag is set before the card is checked, so a call with a null card also uses up the
    // fill: it publishes an empty list, and later calls return here until OnExitScreen.
    if (std::exchange(m_isInitialized, true))
        return;
    QVariantList rows;
    if (!baseCard)
        engine::log::Error("Base card is not set properly.");
    else if (const auto values = KeyAttributeValuesOf(*baseCard, CardTeamData::CurrentStaticInfo()))
        for (const AttributeValue& attribute : *values)
            rows.append(DetailRows::Attribute(attribute.name, attribute.value));
    SetAttributeRows(rows);
}

} // namespace trelm
