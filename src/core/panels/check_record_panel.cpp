/*
 * Lists check records in a table, fetched from the server one page at a time. The template builds
 * the table, the two page buttons and the page labels. The buttons lead through the click handlers
 * to SetDataPage, which empties the table, asks for the page and adds a row for each record, with
 * CheckRecordText wording its name and result. A press on a row's time raises onReportWanted, and
 * one on its detail draws the curve in `graph`.
 */
#include "core/panels/check_record_panel.h"

#include "checks/common/gabor_graph.h"
#include "core/dialogs/toast.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/panels/check_record_text.h"
#include "core/panels/table.h"
#include "core/server/account_info.h"
#include "core/server/http_api.h"
#include "engine/base/strings.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr Table::Column kColumns[] = {{"Number", "序号", 110},
                                      {"Name", "检测项目", 290},
                                      {"Time", "检测时间", 330},
                                      {"Result", "检测结果", 630},
                                      {"Detail", "详情", 140}};
constexpr Table kTable{kColumns, 54};

void MakeLink(Node cell, Action onClick) {
    cell.Get<Text>().color = palette::kBlue;
    Pressable(cell, std::move(onClick));
}

}  // namespace

void CheckRecordPanel::CheckLogUpPageOnClick() {
    if (pagemin_ > 1) SetDataPage(pagemin_ - 1);
}

// Until a reply has given a total, pagemax_ is 1 and this does nothing on the first page.
void CheckRecordPanel::CheckLogDownPageOnClick() {
    if (pagemin_ < pagemax_) SetDataPage(pagemin_ + 1);
}

void CheckRecordPanel::SetDataPage(int index) {
    pagemin_ = index;
    for (Node row : Content.children()) row.DestroyNow();

    const Json reply = HttpApi::CheckAllLog(AccountInfo::id, index);
    const Json& content = reply["content"];
    if (!content.isObject()) return;
    const int total = content["total"].Int();
    // An empty total doesn't end the method: with a data list in the reply, the labels still
    // change, to "1" and "/1" on the first page.
    if (total <= 0) Toast::toast->Run(Tr("无记录"), 1.5f);
    if (!content["data"].isList()) return;

    // Rounds up: with 12 to a page, 12 records give 11 / 12 + 1 = 1 page and 13 give 12 / 12 + 1 =
    // 2.
    pagemax_ = std::max(total - 1, 0) / HttpApi::kPageSize + 1;
    CheckLogPageMin->text = ToText(pagemin_);
    CheckLogPageMax->text = "/" + ToText(pagemax_);
    // Numbers run on across pages: page 2 starts from 12, so its first row is 13.
    for (int number = (index - 1) * HttpApi::kPageSize; const Json& item : content["data"].items()) {
        const CheckRecordText record{item["checkName"].Text(), item["checkResult"].Text(), item["details"].Text(),
                                     item["remark"].Text()};
        AddRow(++number, record, item["loginTime"].Text());
    }
}

void CheckRecordPanel::AddRow(int number, const CheckRecordText& record, const std::string& time) {
    Node row = kTable.AddRow(Content, {fmt::format("{:02}", number), record.Name(), time, record.Result(), Tr("详情")});
    MakeLink(row.Find("Time"), [this, time] { onReportWanted(time); });
    // The closure keeps its own copy of the remark, because the record is gone once its row has
    // been added.
    MakeLink(row.Find("Detail").SetActive(record.HasGraph()), [this, remark = record.remark] {
        graph->ReadRemark(remark);
        graph->RanderGraph();
    });
}

void CheckRecordPanelTemplate(Node root) {
    auto& panel = root.Size(1500, 860).Add<CheckRecordPanel>();
    // The returned node holds just the rows, so SetDataPage can empty it without losing the rest
    // of the table.
    panel.Content = kTable.Build(root, 0);
    IconButton(root, "UpPage", "icons/left", {-150, 0, 96, 96, anchor::kBottom},
               [&panel] { panel.CheckLogUpPageOnClick(); });
    IconButton(root, "DownPage", "icons/right", {150, 0, 96, 96, anchor::kBottom},
               [&panel] { panel.CheckLogDownPageOnClick(); });
    panel.CheckLogPageMin = Label(root, "PageMin", "", {-50, 20, 80, 60, anchor::kBottom}, {.align = Align::Right});
    panel.CheckLogPageMax = Label(root, "PageMax", "", {40, 20, 100, 60, anchor::kBottom}, {.align = Align::Left});
}

}  // namespace orvanta
