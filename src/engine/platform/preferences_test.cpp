/*
 * Checks the preferences against a real file: what is read from it by kind, when changes reach it,
 * and how whole numbers outside an int's range are treated.
 */
#include "engine/platform/preferences.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using PreferenceStore = AppTest;

TEST_F(PreferenceStore, ReadsTheLastRunsValuesByKindAndSavesAtTheFramesEnd) {
    const auto file = DataFolder() / "preferences.json";
    // Written before the first use of Preferences, which loads the file only once.
    WriteFileAtomically(file, R"({"best": 120, "width": 3.0, "account": "小明"})");
    EXPECT_EQ(Preferences::GetInt("best"), 120);
    // The file says 3.0 because a plain 3 would be parsed as an integer, and GetFloat would give
    // its fallback.
    EXPECT_EQ(Preferences::GetFloat("width"), 3);
    EXPECT_EQ(Preferences::GetString("account"), "小明");
    EXPECT_EQ(Preferences::GetInt("account", -1), -1);

    Preferences::SetInt("best", 150);
    Preferences::DeleteKey("account");
    // The changes above are in memory only; the save they scheduled runs at the end of this frame.
    World::RunFrame();
    const Json saved = Json::Parse(*ReadFile(file));
    EXPECT_EQ(saved["best"].Int(), 150);
    EXPECT_FALSE(saved["account"]);
}

TEST_F(PreferenceStore, AWholeNumberBeyondAnIntIsAsAbsentAndLogged) {
    // In the column of results, -1 stands for the fallback, so it also marks the numbers that do
    // not fit.
    struct Case {
        const char* stored;
        int read;
    };
    const Case cases[] = {
        {"2147483647", 2147483647}, {"-2147483648", -2147483648}, {"2147483648", -1},           {"-2147483649", -1},
        {"99999999999", -1},        {"18446744073709551615", -1}, {"-9223372036854775808", -1}, {"0", 0},
    };
    std::string file = "{";
    // Each number is its own key, so a log line can be matched to its case. The last comma then
    // becomes the closing brace.
    for (const Case& each : cases) file += fmt::format(R"("{}": {},)", each.stored, each.stored);
    file.back() = '}';
    WriteFileAtomically(DataFolder() / "preferences.json", file);
    std::vector<std::string> lines;
    Log::Listen([&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });

    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        lines.clear();
        EXPECT_EQ(Preferences::GetInt(each.stored, -1), each.read);
        const bool fits = each.read != -1;
        EXPECT_EQ(
            std::ranges::count_if(lines, [&each](const std::string& line) { return Contains(line, each.stored); }),
            fits ? 0 : 1);
    }
    EXPECT_EQ(Preferences::GetInt("99999999999"), 0) << "the caller's default";
}

}  // namespace
}  // namespace orvanta
