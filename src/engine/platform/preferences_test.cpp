#include "engine/platform/preferences.h"

#include "engine/platform/files.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using PreferenceStore = AppTest;

TEST_F(PreferenceStore, ReadsTheLastRunsValuesByKindAndSavesAtTheFramesEnd) {
    const auto file = DataFolder() / "preferences.json";
    WriteFileAtomically(file, R"({"best": 120, "width": 3.0, "account": "小明"})");
    EXPECT_EQ(Preferences::GetInt("best"), 120);
    EXPECT_EQ(Preferences::GetFloat("width"), 3);
    EXPECT_EQ(Preferences::GetString("account"), "小明");
    EXPECT_EQ(Preferences::GetInt("account", -1), -1);

    Preferences::SetInt("best", 150);
    Preferences::DeleteKey("account");
    World::RunFrame();
    const Json saved = Json::Parse(*ReadFile(file));
    EXPECT_EQ(saved["best"].Int(), 150);
    EXPECT_FALSE(saved["account"]);
}

}  // namespace
}  // namespace orvanta
