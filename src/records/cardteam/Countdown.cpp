#include "records/cardteam/Countdown.h"

#include <unordered_set>

namespace trelm {
namespace {

std::unordered_set<Countdown*>& Living()
{
    // Never destroyed: a record held by another static may outlive it otherwise.
    static auto* living = new std::unordered_set<Countdown*>;
    return *living;
}

} // namespace

void Countdown::TickAll(int seconds)
{
    for (Countdown* countdown : Living())
        countdown->UpdateAuctionTime(seconds);
}

Countdown::Countdown()
{
    Living().insert(this);
}

Countdown::~Countdown()
{
    Living().erase(this);
}

} // namespace trelm
