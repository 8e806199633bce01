/*
 * Prepares card-set records just after parsing and throws on a missing deck, which stops
 * ResponseInterpreter from caching that reply.
 */
#include "gateway/records/cardteam/CardSets.h"

#include <stdexcept>

namespace trelm {

void SetBase::Init()
{
    if (!CardDeck)
        throw std::runtime_error("A page of sets has no deck");
    InitCards(*CardDeck);
}

void SetDetailData::Init()
{
    if (!cardSetData || !cardSetData->PendingCardDeck)
        throw std::runtime_error("A set has no pending cards");
    InitCards(*cardSetData->PendingCardDeck);
    InitAwards(AwardItems);
}

} // namespace trelm
