#pragma once

#include <chrono>
#include <map>
#include <string>

namespace orvanta::stand_in {

using Clock = std::chrono::system_clock;

/// Counts each account's wrong tries in a row. After `free` of them the account must wait: `firstWait`, then twice as
/// long after each later wrong one, up to `longestWait`. A right try starts the count afresh.
class Attempts {
public:
    struct Rule {
        int free;
        std::chrono::seconds firstWait, longestWait;
    };

    explicit Attempts(Rule rule) : rule_(rule) {}

    /// Zero when the account may try.
    std::chrono::seconds Wait(const std::string& account, Clock::time_point now) const;
    /// The number of wrong tries in a row, this one included.
    int Wrong(const std::string& account, Clock::time_point now);
    void Right(const std::string& account) { counts_.erase(account); }

private:
    struct Count {
        int wrong = 0;
        Clock::time_point until;
    };

    Rule rule_;
    std::map<std::string, Count> counts_;
};

}  // namespace orvanta::stand_in
