/*
 * Turns a run of wrong tries into a doubling wait, measured against the time that the caller
 * passes in.
 */
#include "tools/server/attempts.h"

#include <algorithm>

namespace orvanta::stand_in {

std::chrono::seconds Attempts::Wait(const std::string& account, Clock::time_point now) const {
    const auto count = counts_.find(account);
    // The count outlives its wait, so the next wrong try waits longer still.
    if (count == counts_.end() || count->second.until <= now) return {};
    // Rounded up, so that a part of a second does not read as zero.
    return std::chrono::ceil<std::chrono::seconds>(count->second.until - now);
}

int Attempts::Wrong(const std::string& account, Clock::time_point now) {
    Count& count = counts_[account];
    if (++count.wrong >= rule_.free) {
        // The cap of 30 keeps the shift in range. With 5 free and a first wait of one minute, the
        // 5th wrong try waits 1 minute, the 7th 4.
        const int doublings = std::min(count.wrong - rule_.free, 30);
        count.until = now + std::min(rule_.firstWait * (int64_t{1} << doublings), rule_.longestWait);
    }
    return count.wrong;
}

}  // namespace orvanta::stand_in
