#include "shell/utility/BidSteps.h"

#include "records/cardteam/StaticInfo.h"

#include <gtest/gtest.h>

namespace {

using trelm::AuctionBidIncrements;
using trelm::Utility::GetCurrentBidDecrement;
using trelm::Utility::GetCurrentBidIncrement;

TEST(BidStepsTest, AtARowsBoundTheStepUpIsTheRowsAndTheStepDownTheRowBelows)
{
    const std::vector<AuctionBidIncrements> rows = {{50, 0}, {100, 1000}, {250, 10000}};
    const struct {
        quint64 bid;
        quint32 up, down;
    } cases[] = {{0, 50, 0},       {999, 50, 50},     {1000, 100, 50},
                 {1001, 100, 100}, {10000, 250, 100}, {quint64(1) << 40, 250, 250}};
    for (const auto& each : cases) {
        EXPECT_EQ(GetCurrentBidIncrement(each.bid, rows), each.up) << each.bid;
        EXPECT_EQ(GetCurrentBidDecrement(each.bid, rows), each.down) << each.bid;
    }
    EXPECT_EQ(GetCurrentBidIncrement(1000, {}), 0u);
    EXPECT_EQ(GetCurrentBidDecrement(1000, {}), 0u);
}

} // namespace
