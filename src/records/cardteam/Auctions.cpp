#include "records/cardteam/Auctions.h"

#include "records/RecordUtility.h"

#include <stdexcept>

namespace trelm {
namespace {

qint64 SecondsSinceAnswer(const std::optional<ResponseData>& responseData)
{
    if (!responseData)
        throw std::runtime_error("An auction reply has no response data");
    return (Utility::EpochMicrosecondsNow() - responseData->responseTime) / 1'000'000;
}

} // namespace

void AuctionDetail::UpdateAuctionTime(int seconds)
{
    if (SecondsRemaining > 0)
        SecondsRemaining -= seconds;
    else if (AuctionStatus == trelm::AuctionStatus::AUCTIONSTATUS_ACTIVE) // a cancelled one would read as won
        AuctionStatus = trelm::AuctionStatus::AUCTIONSTATUS_EXPIRED;
}

void AuctionData::Init()
{
    const qint64 elapsed = SecondsSinceAnswer(ResponseData);
    for (const auto& auction : Details) {
        if (!auction || !auction->Card)
            throw std::runtime_error("An auction has no card");
        auction->SecondsRemaining -= elapsed;
        auction->Card->Init();
    }
}

void ItemAuctionSale::Init()
{
    const qint64 elapsed = SecondsSinceAnswer(ResponseData);
    for (ActiveAuction& auction : ActiveAuctions)
        auction.SecondsRemaining -= elapsed;
}

void ItemAuctionSale::UpdateAuctionTime(int seconds)
{
    for (ActiveAuction& auction : ActiveAuctions)
        auction.SecondsRemaining = auction.SecondsRemaining > 0 ? auction.SecondsRemaining - seconds : 0;
}

void BidOnAuction::Init()
{
    InitAwards(CardAwardItemList);
}

} // namespace trelm
