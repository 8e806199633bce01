#pragma once

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Auctions.h"
#include "records/cardteam/Binder.h"
#include "records/cardteam/ItemStats.h"
#include "shell/EStateKey.h"

#include <functional>
#include <memory>

namespace trelm {

/// The requests that the card detail makes on entry, all at once, joined when the last of them has answered: the
/// card's own auctions or a fresh copy of the auction, its item's sales, the line-up cards of its position and its
/// statistics. Answers to an earlier entry, or to one that was left, are dropped.
class PlayerDetailLoad {
public:
    /// What the detail is filled with.
    struct Joined {
        /// The refreshed auction, else the one the detail was entered with.
        std::shared_ptr<AuctionDetail> auction;
        /// Keeps the running sales counting down.
        std::shared_ptr<ItemAuctionSale> sales;
        /// The player's own auction of the copy shown, or none.
        std::shared_ptr<AuctionDetail> myPostedAuction;
        std::shared_ptr<EligiblePlayerPage> eligiblePlayers;
        int index = -1;
        EStateKey entryKey = EStateKey::None;
    };
    using OnStats = std::function<void(const PlayerStatsList* stats)>;
    using OnJoined = std::function<void(const Joined& joined)>;
    using OnError = std::function<void(const NetworkError& error)>;

    PlayerDetailLoad() = default;
    PlayerDetailLoad(const PlayerDetailLoad&) = delete;
    PlayerDetailLoad& operator=(const PlayerDetailLoad&) = delete;

    /// The statistics are handed on as soon as they come, before the join. A failed request never joins.
    void Start(EStateKey entryKey, int index, std::shared_ptr<AuctionDetail> auction, OnStats onStats,
               OnJoined onJoined, OnError onError);
    /// Drops whatever is still on its way.
    void Cancel() { m_record.reset(); }
    bool IsLoading() const { return m_record != nullptr; }

    /// One entry's flags and replies, alive until its join.
    struct Record;

private:
    static void Join(Record& record);

    std::shared_ptr<Record> m_record;
};

} // namespace trelm
