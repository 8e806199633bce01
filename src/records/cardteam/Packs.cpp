#include "records/cardteam/Packs.h"

#include <stdexcept>

namespace trelm {
namespace {

/// An offer without player data is left as it came: the pack is already spent, so its reply must not fail.
void InitOffers(const DraftPackInfo& draft)
{
    for (const auto& card : draft.availableCards) {
        if (card && card->CardData.Value)
            card->Init();
    }
}

void InitDraft(const std::shared_ptr<DraftPackInfo>& draft)
{
    if (!draft)
        throw std::runtime_error("A draft reply has no draft pack");
    draft->Init();
}

} // namespace

void DraftPackInfo::Init()
{
    bool isNumber = false;
    const int number = state.toInt(&isNumber);
    const auto named = engine::EnumFromName<DraftPackStatus>(state, Qt::CaseSensitive);
    if (!isNumber && !named)
        throw std::runtime_error("A draft pack is in an unknown state");
    stateEnum = named.value_or(static_cast<DraftPackStatus>(number));
    InitOffers(*this);
}

void OpenPackResponse::Init()
{
    InitAwards(cardAwardItemList);
}

void DraftPackPickResponse::Init()
{
    for (const CardAwardItemList& award : cardAwardItemList) {
        InitCards(award.cards);
        InitDraft(award.draftPackInfo);
    }
    InitDraft(nextRound);
}

void InitAwards(const std::vector<CardAwardItemList>& awards)
{
    for (const CardAwardItemList& award : awards) {
        InitCards(award.cards);
        if (award.draftPackInfo)
            InitOffers(*award.draftPackInfo);
    }
}

} // namespace trelm
