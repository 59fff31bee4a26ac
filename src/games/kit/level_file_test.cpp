/*
 * Pins down how level rows and level counts are read, and the exact text of the faults. Most cases
 * send a literal text through `ReadLevelText` with a small row reader and compare the rows, or the
 * message of the `LevelError` it throws. No bundle is needed for those, since the text is handed
 * over directly. Messages are compared whole, so rewording one in the reader means changing it
 * here too.
 */
#include "games/kit/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvanta::kit {
namespace {

// `kind` is an index into `kKinds`, so 0 is "Rock" and 1 is "Gold".
struct Entry {
    int kind;
    float angle;
};
constexpr std::string_view kKinds[] = {"Rock", "Gold"};

/// Entries apart by commas, as "Gold 12, Rock -3".
std::vector<Entry> ReadEntries(LevelRow& row) {
    // The braces evaluate left to right, so the kind is read before the angle. A comma promises
    // another entry. Whatever is left after the last entry is not looked at here: `ReadLevelText`
    // calls `End` on the row, which is how "Gold 1 2" fails.
    std::vector<Entry> entries;
    do entries.push_back({row.OneOf(kKinds), row.Float(-90, 90)});
    while (row.Take(','));
    return entries;
}

TEST(LevelFile, ReadsEveryRowButBlanksAndNotes) {
    // Of the four lines, the note and the empty one give no row. The second ends in "\r\n", whose
    // "\r" must go before the row is read, and the fourth starts with blanks that do not make it
    // blank.
    const auto rows = ReadLevelText("levels/test", "# kind angle\nGold 12, Rock -3.5\r\n\n  Rock 0\n", ReadEntries);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][1].kind, 0);
    EXPECT_EQ(rows[0][1].angle, -3.5f);
    EXPECT_EQ(rows[1][0].angle, 0);
}

TEST(LevelFile, AFaultNamesTheFileTheLineAndTheColumn) {
    // Columns count from 1 and by character position in the row: a missing field after "Gold" is
    // reported at 5, just past the end. Encoding faults name a line without a column, because the
    // whole text is checked before a row exists.
    for (const auto& [text, message] : {
             std::pair{"Gold 1\nRuby 2", "levels/test:2:1: \"Ruby\" is none of Rock, Gold"},
             {"Gold x1", "levels/test:1:6: \"x1\" is not a number"},
             {"Gold", "levels/test:1:5: a field is missing"},
             {"Gold 1 2", "levels/test:1:8: \"2\" is more than the row holds"},
             {"金 Gold 1", "levels/test:1:1: \"金\" is none of Rock, Gold"},
             {"Gold 1, 金 2", "levels/test:1:9: \"金\" is none of Rock, Gold"},
             {"", "levels/test: there is no level in it"},
             {"# kind angle\n\n  \n# none yet\r\n", "levels/test: there is no level in it"},
             {"\xff\xfe{[ junk", "levels/test:1: the text is not UTF-8"},
             {"Gold 1\nRock 2 \xe9t\xe9", "levels/test:2: the text is not UTF-8"},
             {"\xef\xbb\xbfGold 1", "levels/test:1: the text holds a byte-order mark"},
             {"Gold 1\nRock\xef\xbb\xbf 2", "levels/test:2: the text holds a byte-order mark"},
             {"Gold 999999999", "levels/test:1:6: 999999999 is not from -90 to 90"},
             {"Rock 90.5", "levels/test:1:6: 90.5 is not from -90 to 90"},
             {"Rock -91", "levels/test:1:6: -91 is not from -90 to 90"},
             {"Rock nan", "levels/test:1:6: \"nan\" is not a number"},
         }) {
        try {
            ReadLevelText("levels/test", text, ReadEntries);
            // Reached only if nothing was thrown. It does not end the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "read: " << text;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

// A file is read no further than the rows that its game can use, and holds those that it plays.
TEST(LevelFile, TooFewOrTooManyRowsAreAFault) {
    // `<int>` is spelled out because template deduction does not turn a lambda into the function
    // pointer that `ReadLevelText` takes.
    const auto read = [](std::string_view text, int most) {
        return ReadLevelText<int>(
            "levels/test", text, [](LevelRow& row) { return row.Int(0, 9); }, most);
    };
    EXPECT_THAT(read("1\n# note\n2\n", 2), testing::ElementsAre(1, 2));
    for (const auto& [text, most, message] : {
             std::tuple{"1\n2\n3", 2, "levels/test:3:1: the game uses at most 2 rows"},
             // The rest is not read: the first row too many is the fault, and not what follows.
             {"1\n\n2\n3\njunk\n", 2, "levels/test:4:1: the game uses at most 2 rows"},
         }) {
        try {
            read(text, most);
            ADD_FAILURE() << "read: " << text;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
    // Both bounds are inclusive, so 5 passes where 4 and 6 fail.
    EXPECT_NO_THROW(CheckLevelCount("levels/test", 5, {.fewest = 5, .most = 5}));
    for (const auto& [count, message] : {std::pair{4, "levels/test: 4 levels of the 5 that are played"},
                                         {6, "levels/test: 6 levels, and the game uses at most 5"}}) {
        try {
            CheckLevelCount("levels/test", count, {.fewest = 5, .most = 5});
            ADD_FAILURE() << count;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

TEST(LevelFile, AMissingFileIsAFault) { EXPECT_THROW(LevelAssetText("levels/none_such"), LevelError); }

TEST(LevelFile, AFaultNamesItsAsset) {
    // The asset is the message up to its first colon, so a position after it is cut off as well.
    EXPECT_EQ(LevelError("levels/test:2:1: a field is missing").asset, "levels/test");
    EXPECT_EQ(LevelError("levels/test: there is no level in it").asset, "levels/test");
}

TEST(LevelFile, WholeNumbersKeepTheirBounds) {
    const auto read = [](std::string_view text) {
        return ReadLevelText<int>("levels/test", text, [](LevelRow& row) { return row.Int(0, 9); });
    };
    EXPECT_THAT(read("0\n9"), testing::ElementsAre(0, 9));
    // In turn: one above the bound, one below it, a fraction, and a number too large for a 32-bit
    // int, which must fail and not wrap round into the range.
    for (const char* text : {"10", "-1", "1.5", "99999999999"}) EXPECT_THROW(read(text), LevelError) << text;
}

}  // namespace
}  // namespace orvanta::kit
