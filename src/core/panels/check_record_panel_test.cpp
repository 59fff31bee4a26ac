/*
 * Drives the record panel through its buttons against the test server, checking paging, row
 * numbers and the English wording.
 */
#include "core/panels/check_record_panel.h"

#include "core/look/widgets.h"
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace orvanta {
namespace {

using CheckRecords = AppTest;

// Records must be stored and the login done before this, as showing the panel already loads the
// first page.
const CheckRecordPanel& ShowRecords() {
    Node canvas = widgets::ShellCanvas(Node::Create("Test"), "Canvas", widgets::order::kPanels);
    Node sheet = widgets::Panel(canvas, "Sheet", {0, 0, 1620, 960});
    return sheet.Child("Records", CheckRecordPanelTemplate).Get<CheckRecordPanel>();
}

TEST_F(CheckRecords, ThirteenMakeTwoPages) {
    server().ClearChecks();
    // One more than a page of twelve, so the second page has a single row.
    for (int i = 0; i < 13; ++i)
        server().AddCheck("fusioncheck", "", "集合距离:4;散开距离:4;集合度:0.57°;散开度:1.20°");
    Login();
    const auto& panel = ShowRecords();
    StepFrames();
    SaveShot("check_records");
    EXPECT_EQ(panel.Content.childCount(), 12);
    EXPECT_TRUE(ShowsText("/2"));

    // The second tap finds the last page already open and changes nothing.
    Tap("DownPage");
    Tap("DownPage");
    EXPECT_EQ(panel.Content.childCount(), 1);
    EXPECT_EQ(panel.Content.Find("Row/Number").Get<Text>().text, "13");
    Tap("UpPage");
    EXPECT_EQ(panel.Content.childCount(), 12);
}

TEST_F(CheckRecords, AChineseRecordReadsInEnglish) {
    // Chosen before the rows are built, since their words are translated at that moment.
    UseEnglish();
    server().ClearChecks();
    server().AddCheck("fusioncheck", "", "集合距离:4;散开距离:4;集合度:0.57°;散开度:1.20°");
    Login();
    ShowRecords();
    StepFrames();
    EXPECT_TRUE(ShowsText("Fusion check"));
    EXPECT_TRUE(ShowsText("Convergence:0.57° Divergence:1.20°"));
}

}  // namespace
}  // namespace orvanta
