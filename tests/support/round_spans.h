#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace orvanta {

/// A round's time as the clinic has it.
struct Span {
    DateTime start, end;
    double seconds() const { return end.SecondsSince(start); }
};

/// The times of the game records that reached the clinic, in their order.
inline std::vector<Span> Spans(const std::vector<Json>& records) {
    std::vector<Span> spans;
    for (const Json& record : records)
        spans.push_back({DateTime::Parse(record["loginTime"].Text()).value_or(DateTime{}),
                         DateTime::Parse(record["logoutTime"].Text()).value_or(DateTime{})});
    return spans;
}

/// Each round lasted about `secondsEach`, and none started before the one before it ended.
inline void ExpectOneAfterAnother(const std::vector<Span>& spans, double secondsEach) {
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(fmt::format("round {}: {} to {}", i + 1, spans[i].start.Format(), spans[i].end.Format()));
        // The clinic's times are whole seconds.
        EXPECT_NEAR(spans[i].seconds(), secondsEach, 1.5);
        if (i > 0) {
            EXPECT_GE(spans[i].start, spans[i - 1].end) << "it overlaps the round before";
        }
    }
}

}  // namespace orvanta
