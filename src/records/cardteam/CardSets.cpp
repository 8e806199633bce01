#include "records/cardteam/CardSets.h"

namespace trelm {

void SetBase::Init()
{
    // A page without its deck is an empty one, or a refusal that its status block explains.
    if (CardDeck)
        InitCards(*CardDeck);
}

void SetDetailData::Init()
{
    // A refusal may carry its status block alone: the screens read it, and look for the set only on success.
    if (cardSetData && cardSetData->PendingCardDeck)
        InitCards(*cardSetData->PendingCardDeck);
    InitAwards(AwardItems);
}

} // namespace trelm
