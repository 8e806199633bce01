/*
 * Fills a reused pack tile and passes its tap, with the pack and its index, to the PacksLoader
 * above it in the scene.
 */
#include "PackCardTupple.h"

#include "cardteam/card/UICard.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

namespace trelm {

void PackCardTupple::UpdateTuple(const std::shared_ptr<PackCard>& data, int index)
{
    // Without data the tile keeps the pack, index and picture it had.
    if (!data) {
        engine::log::Error("PackCard data is null");
        return;
    }
    m_packCardData = data;
    m_tupleIndex = index;
    SetLookColor(RarityColor(data->Tier));
    m_packPicture.Load(this, packImage(), data->MainImage, data->CardInstanceId, "packCardData",
                       "Failed to load card image");
    if (packNameText())
        packNameText()->SetText(data->Description);
    else
        engine::log::Warning("[PackCardTupple] The pack's name has no label.");
    // Bound on the first fill only. The listener reads the tile's members when tapped, so it
    // serves later fills too.
    if (!std::exchange(m_isBound, true))
        nimbButton()->AddClickListener(this, [this] { OnClick_PackCard(); });
}

void PackCardTupple::OnClick_PackCard()
{
    if (auto* packs = cardteam::FindAncestor<PacksLoader>(this); packs && m_packCardData)
        packs->OnClickPackCard(m_packCardData, m_tupleIndex);
}

} // namespace trelm
