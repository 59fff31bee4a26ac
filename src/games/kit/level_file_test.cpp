#include "games/kit/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvanta::kit {
namespace {

struct Entry {
    int kind;
    float angle;
};
constexpr std::string_view kKinds[] = {"Rock", "Gold"};

/// Entries apart by commas, as "Gold 12, Rock -3".
std::vector<Entry> ReadEntries(LevelRow& row) {
    std::vector<Entry> entries;
    do entries.push_back({row.OneOf(kKinds), row.Float()});
    while (row.Take(','));
    return entries;
}

TEST(LevelFile, ReadsEveryRowButBlanksAndNotes) {
    const auto rows = ReadLevelText("levels/test", "# kind angle\nGold 12, Rock -3.5\r\n\n  Rock 0\n", ReadEntries);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][1].kind, 0);
    EXPECT_EQ(rows[0][1].angle, -3.5f);
    EXPECT_EQ(rows[1][0].angle, 0);
}

TEST(LevelFile, AFaultNamesTheFileTheLineAndTheColumn) {
    for (const auto& [text, message] : {
             std::pair{"Gold 1\nRuby 2", "levels/test:2:1: \"Ruby\" is none of Rock, Gold"},
             {"Gold x1", "levels/test:1:6: \"x1\" is not a number"},
             {"Gold", "levels/test:1:5: a field is missing"},
             {"Gold 1 2", "levels/test:1:8: \"2\" is more than the row holds"},
             {"金 Gold 1", "levels/test:1:1: \"金\" is none of Rock, Gold"},
             {"Gold 1, 金 2", "levels/test:1:9: \"金\" is none of Rock, Gold"},
         }) {
        try {
            ReadLevelText("levels/test", text, ReadEntries);
            ADD_FAILURE() << "read: " << text;
        } catch (const LevelError& error) {
            EXPECT_EQ(error.what(), std::string(message));
        }
    }
}

TEST(LevelFile, AMissingFileIsAFault) { EXPECT_THROW(LevelAssetText("levels/none_such"), LevelError); }

}  // namespace
}  // namespace orvanta::kit
