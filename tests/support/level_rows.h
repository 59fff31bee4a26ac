#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "games/kit/level_file.h"

namespace orvanta {

/// A row of a level file, and whether its game's reader takes it.
struct RowCase {
    std::string_view text;
    bool reads;
};

/// Reads each row alone, as line 1 of `file`, and expects it to read or to be refused with `LevelError`.
template <class Row>
void ExpectRowsRead(Row (*read)(kit::LevelRow&), std::initializer_list<RowCase> cases,
                    std::string_view file = "levels/test") {
    for (const auto& [text, reads] : cases) {
        SCOPED_TRACE(text);
        kit::LevelRow row(file, 1, text);
        if (reads) {
            EXPECT_NO_THROW({
                read(row);
                row.End();
            });
        } else {
            EXPECT_THROW(
                {
                    read(row);
                    row.End();
                },
                kit::LevelError);
        }
    }
}

}  // namespace orvanta
