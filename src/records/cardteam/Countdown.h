#pragma once

namespace trelm {

/// The base of the records that count down. Each one counts for as long as it lives, and cannot be copied, so that
/// a second is never taken off twice. Main thread only.
class Countdown {
public:
    /// Passes the app's timer event on to every living record.
    static void TickAll(int seconds);

    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    virtual void UpdateAuctionTime(int seconds) = 0;

protected:
    Countdown();
    virtual ~Countdown();
};

} // namespace trelm
