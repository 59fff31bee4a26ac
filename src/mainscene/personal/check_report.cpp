/*
 * Builds a hidden sheet for the results of one check and fills it from the server's report.
 * `Build` lays out a strip for each entry of `kLines` and keeps a cell for each value with the
 * place of its text in the reply. `BindData` fetches the report by user and `time`, which must be
 * set beforehand, and `Fill` walks the cells and then draws the vision curves.
 */
#include "mainscene/personal/check_report.h"

#include "core/look/widgets.h"
#include "core/server/account_info.h"
#include "core/server/http_request.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"

namespace orvanta {
namespace {

using namespace widgets;

// An empty `section` means that the members stand at the top level of the reply. The views do not
// own their text, so they must point at literals.
struct Line {
    const char* caption;
    std::string_view section;
    std::vector<std::string_view> members;
};

// The order here is the order on the sheet. A member may appear twice, as `skd_2` does. A new
// entry needs no further code, only room on the sheet.
const Line kLines[] = {
    {"医院", "", {"hospital"}},
    {"同时视", "simultaneousResult", {"skd_1", "skd_2", "skd_3"}},
    {"知觉眼位", "simultaneousResult", {"zjyw_1", "zjyw_2", "zjyw_3", "zjyw_4"}},
    {"散开", "fusionResult", {"fk_1", "fk_2"}},
    {"集合", "fusionResult", {"fc_1", "fc_2"}},
    {"立体视", "stereoscopicResult", {"v_1", "v_2"}},
    {"同时视结论", "simultaneousResult", {"skd_2"}},
    {"眼位", "", {"eyePosition"}},
    {"散开度 / 集合度", "", {"dispersionDegree", "setDegree"}},
    {"立体视锐度", "", {"stereoDegree"}},
    {"评估", "", {"estimate"}},
};

constexpr float kLineHeight = 66, kCaptionWidth = 260, kValuesWidth = 700;

Node Strip(Node panel, int index, const char* caption) {
    // Strips follow each other every 70 units: index 0 sits at -86, index 1 at -156 and the last,
    // index 11, at -856.
    const Place place{50, -86 - (kLineHeight + 4) * index, kCaptionWidth + kValuesWidth, kLineHeight, anchor::kTopLeft};
    const Node strip = Box(panel, "Line", place, index % 2 ? palette::kWhite : palette::kMist).node();
    Label(strip, "Caption", caption, {20, 0, kCaptionWidth - 30, kLineHeight, anchor::kLeft},
          {.size = 28, .align = Align::Left});
    return strip;
}

/// The n-th of `count` values on a line.
Text& Value(Node strip, std::string_view name, int index, int count) {
    // The values share the width evenly: with four, each gets 175, and the third starts at 260 +
    // 350 = 610.
    const float width = kValuesWidth / count;
    Text& text =
        Label(strip, std::string(name), "", {kCaptionWidth + width * index, 0, width - 10, kLineHeight, anchor::kLeft},
              {.size = 28, .align = Align::Left, .bold = false});
    // The text comes from the server and is shown as it stands, without reading markup in it.
    text.richText = false;
    return text;
}

std::vector<float> Numbers(const Json& list) {
    std::vector<float> numbers;
    for (const Json& item : list.items()) numbers.push_back(item.Float());
    return numbers;
}

}  // namespace

CheckReport& CheckReport::Build(Node parent) {
    const Node panel =
        Dialog(parent, "CheckReport", "检查报告", {1800, 970}, [parent] { parent.Find("CheckReport").Hide(); });
    // The component sits on the panel's parent, which stays hidden until someone shows the sheet.
    auto& report = panel.parent().Hide().Add<CheckReport>();
    report.checkTime_ = Value(Strip(panel, 0, "检测时间"), "checkTime", 0, 1);
    // Strip 0 is taken by the check time, so `row` is raised before its first use and the entries
    // start at strip 1.
    for (int row = 0; const Line& line : kLines) {
        const Node strip = Strip(panel, ++row, line.caption);
        const int count = static_cast<int>(line.members.size());
        for (int i = 0; i < count; ++i)
            report.cells_.push_back({Value(strip, line.members[i], i, count), line.section, line.members[i]});
    }

    // The graph is a panel of its own elsewhere; here it is a picture on the sheet.
    report.graph_ =
        Group(panel, "Curves", {495, 0, 0, 0}).SetScale(0.5f).Child("Graph", GaborGraphTemplate).Get<GaborGraph>();
    report.graph_->buttonClose.Hide();
    return report;
}

Routine CheckReport::BindData() {
    const std::string body = Json::Object({{"userId", ToText(AccountInfo::id)}, {"loginTime", time}}).Dump();
    const Json report = co_await HTTPAPI::POST("checkRecordReport", body);
    // Without a usable reply the sheet keeps what it showed before.
    if (report) Fill(report);
}

void CheckReport::Fill(const Json& report) {
    checkTime_->text = time;
    // The cell for `v_1`, for example, reads `report["stereoscopicResult"]["v_1"]`, while
    // `hospital` is read from the report itself.
    for (const auto& [text, section, member] : cells_)
        text->text = (section.empty() ? report : report[section])[member].Text();

    const Json& curves = report["visionResult"];
    // Without curves the graph is hidden and its old values stay unseen; the texts above are
    // already filled by then.
    if (!graph_->node().SetActive(curves.isObject()).activeSelf()) return;
    graph_->rightEyeEVals = Numbers(curves["right"]);
    graph_->leftEyeEVals = Numbers(curves["left"]);
    // Both eyes are plotted against the same list. All four lists have to be set before the graph
    // is drawn.
    graph_->rightEyeCPDValues = graph_->leftEyeCPDValues = Numbers(curves["standardList"]);
    graph_->RanderGraph();
}

}  // namespace orvanta
