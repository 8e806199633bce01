/*
 * Fills one position tile of a set and turns a tap on it into a popup that offers the tile's
 * action. UpdateTuple keeps the data that OnClick_AuctionButton reads later, and confirming the
 * popup hands that same data to the SetDetailLoader among the tile's ancestors.
 */
#include "SetsUICard.h"

#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

namespace trelm {

void SetsUICard::UpdateTuple(const std::shared_ptr<SetPositionTile>& data, int /*index*/)
{
    if (!data || !data->card)
        return;
    m_tile = data;
    card()->UpdateTuple(data->card, data->index);
    SetAction(int(data->action));
    SetShowWildcard(data->isWildCard.value_or(false));
    SetShowOtherSets(data->usedInAnotherSet.value_or(false));
    // std::exchange returns the old flag, so only the first update with data adds the listener;
    // adding it on each update would open several popups for one tap.
    if (!std::exchange(m_isBound, true))
        actionButton()->AddClickListener(this, [this] { OnClick_AuctionButton(); });
    card()->SetShowBound(false);
    card()->SetShowLineUp(false);
}

void SetsUICard::OnClick_AuctionButton()
{
    SetDetailLoader* detail = cardteam::FindAncestor<SetDetailLoader>(this);
    if (!m_tile || !detail)
        return;
    // The popup's action keeps this tile, so it acts on the position that was tapped even if
    // UpdateTuple replaces m_tile meanwhile.
    const std::shared_ptr<SetPositionTile> tile = m_tile;
    switch (tile->action) {
    case PlayerCardActionType::AddFromBinder:
        engine::log::Info("AddCardToSet clicked");
        cardteam::ShowPopup("L_Add_Card_Binder", "L_Add_Card_Binder_Desc", "L_add_CTA",
                            Guarded([detail, tile] { detail->AddCardFromBinder(*tile); }));
        break;
    case PlayerCardActionType::AddFromAuction:
        engine::log::Info("AddCardToSet clicked");
        cardteam::ShowPopup("L_Add_Card_Auction", "L_Add_Card_Auction_Desc", "L_add_CTA",
                            Guarded([detail, tile] { detail->AddCardFromAuction(*tile); }));
        break;
    case PlayerCardActionType::RemoveCardFromSet:
        engine::log::Info("RemoveCardFromSet clicked");
        cardteam::ShowPopup("L_Remove_Card_From_Set", "L_Remove_Card_From_Set_Desc", {}, {}, "L_remove_CTA",
                            Guarded([detail, tile] { detail->RemoveCard(tile->card->CardInstanceId); }));
        break;
    default:
        break;
    }
}

} // namespace trelm
