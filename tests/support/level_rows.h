#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/level_reads.h"

namespace orvanta {

/// A row of a level file, and whether its game's reader takes it.
struct RowCase {
    std::string_view text;
    bool reads;
};

/// Reads each row alone, as line 1 of a file, and expects it to read, or to be refused with `kit::LevelError`.
template <class Row>
void ExpectRowsRead(Row (*read)(kit::LevelRow&), std::initializer_list<RowCase> cases) {
    for (const auto& [text, reads] : cases) {
        std::string error;
        EXPECT_EQ(LevelReads(
                      [&] {
                          kit::LevelRow row("levels/test", 1, text);
                          read(row);
                          row.End();
                      },
                      &error),
                  reads)
            << text << (reads ? ": " + error : "");
    }
}

}  // namespace orvanta
