#pragma once

#include "records/Response.h"

namespace trelm {

/// The currencies of the wallet.
NAMED_ENUM(CurrencyType, COIN = 1, POINT, TRAINING = 4);

/// The player's balances.
struct Wallet {
    engine::OrderedMap<CurrencyType, int> balances;

    JSON_FIELDS(balances)
};

/// Whether the persona has a card team.
struct EnterDrav : iBaseResponseValue {
    bool teamFound = false;

    JSON_FIELDS(teamFound)
};

/// What the card-team mode needs on entry.
struct EnterHubData : iBaseResponseValue {
    /// Absent when the reply left it out, which is no success.
    std::optional<ResponseData> responseData;
    std::shared_ptr<Wallet> wallet;

    /// Hands the wallet to the app.
    void Init() override;

    JSON_FIELDS(responseData, wallet)
};

/// The answer to a heartbeat.
struct Ping : iBaseResponseValue {
    qint64 serverTime = 0;

    JSON_FIELDS(serverTime)
};

} // namespace trelm
