/*
 * Runs stored records through Result and compares the wording, covering zero values, missing items
 * and an unknown check.
 */
#include "core/panels/check_record_text.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(CheckRecordText, ShowsEachChecksResult) {
    // Each case pairs checkName, checkResult, details and remark, in that order, with the expected
    // text. Details with too few items expect an empty one.
    const std::pair<CheckRecordText, std::string> cases[] = {
        {{"simultaneousvisioncheck", "正常", "对比度:1", "备注"}, "正常 对比度:1.0 备注"},
        {{"fusioncheck", "", "a:4;b:4;集合度:0.00°;散开度:0.00°", ""}, "散开度 不存在 散开度:0.00°"},
        {{"fusioncheck", "", "a:4;b:4;集合度:0.57°;Divergence:0.00°", ""}, "集合度:0.57° 集合度 不存在"},
        {{"fusioncheck", "", "a:4;b:4", ""}, ""},
        {{"stereopsischeck", "", "视差:24.00 ;视差:0.00″", ""}, "视差 不存在"},
        {{"stereopsischeck", "", "视差:0.50 ;视差:40.00″", ""}, "视差 40.00″"},
        {{"stereopsischeck", "", "视差:24.00", ""}, ""},
        {{"eyepositioncheck", "", "", "向左2像素"}, "向左2像素"},
        {{"unknown", "a", "b", "c"}, ""},
    };
    // Prints the details on failure, to tell which case it was.
    for (const auto& [record, shown] : cases) EXPECT_EQ(record.Result(), shown) << record.details;
}

}  // namespace
}  // namespace orvanta
