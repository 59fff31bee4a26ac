/*
 * Shows the training history as a table with buttons for the previous and next page. SetDataPage
 * does the work for the buttons and for each enabling of the panel: it drops the old rows, asks
 * the server for one page and works out the page count from the reply. The page number and count
 * it leaves behind are what the next call is checked against. Type codes and older game names are
 * mapped to present captions before translation.
 */
#include "mainscene/personal/training_records.h"

#include "core/dialogs/toast.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/panels/table.h"
#include "core/server/account_info.h"
#include "core/server/http_api.h"
#include "engine/ui/button.h"

namespace orvanta {
namespace {

using namespace widgets;
using Names = std::map<std::string, std::string>;

constexpr Table::Column kColumns[] = {{"Number", "序号", 110},
                                      {"Type", "训练类型", 330},
                                      {"Game", "训练名称", 400},
                                      {"Start", "开始时间", 330},
                                      {"End", "结束时间", 330}};
constexpr Table kTable{kColumns, 54};

const Names kTypes{{"SimultaneousVision", "同时视"}, {"FusionVision", "融合视"},        {"Stereopsis", "立体视"},
                   {"VisualFineness", "视觉精细"},   {"VisualStimulation", "视觉刺激"}, {"Main", "主场景"}};

/// What older records call some of the games.
const Names kFormerNames{{"打彩蛋", "射彩蛋"},
                         {"同时视训练", "同时视视频训练"},
                         {"图像3D运动", "图像3d运动"},
                         {"融合视训练", "融合视视频训练"},
                         {"连连消消看", "连线消消看"},
                         {"远视力", "远视力表"},
                         {"立体式视频训练", "立体视视频训练"}};

// A key without an entry is translated as it stands, so new types and names still show up.
std::string Localised(const Names& names, const Json& key) {
    const auto found = names.find(key.Text());
    return Tr(found == names.end() ? key.Text() : found->second);
}

}  // namespace

void TrainingRecordsPanel::Build(Node root) {
    auto& panel = root.Size(1500, 860).Add<TrainingRecordsPanel>();
    panel.content_ = kTable.Build(root, 0);
    panel.pageLabel_ = Label(root, "PageMax", "", {0, 20, 180, 60, anchor::kBottom});
    IconButton(root, "UpPage", "icons/left", {-150, 0, 96, 96, anchor::kBottom},
               [&panel] { panel.SetDataPage(panel.pagemin_ - 1); });
    IconButton(root, "DownPage", "icons/right", {150, 0, 96, 96, anchor::kBottom},
               [&panel] { panel.SetDataPage(panel.pagemin_ + 1); });
}

void TrainingRecordsPanel::SetDataPage(int index) {
    // The limit is the count from the last good reply. It starts at 1, so the first page can be
    // asked for before any reply has come.
    if (index < 1 || index > pagemax_) return;
    // Set before the request, so that enabling the panel again after a failed reply retries the
    // same page.
    pagemin_ = index;
    // The rows go before the request, so a failed reply leaves an empty table and not another
    // page's rows under the new number.
    for (Node row : content_.children()) row.DestroyNow();

    const Json reply = HttpApi::gameRecordLog(AccountInfo::id, index);
    const Json& content = reply["content"];
    if (!content.isObject()) return;
    const int total = content["total"].Int();
    if (total <= 0) Toast::toast->Run(Tr("无记录"), 1.5f);
    if (!content["data"].isList()) return;

    // Division rounded up, with at least one page. For a page size of 10, a total of 20 gives 19 /
    // 10 + 1 = 2, 21 gives 3, and 0 gives 1.
    pagemax_ = (std::max(total, 1) - 1) / HttpApi::kPageSize + 1;
    pageLabel_->text = fmt::format("{}/{}", pagemin_, pagemax_);
    // Numbering runs on across pages: for a page size of 10, page 3 starts at 21.
    for (int number = (index - 1) * HttpApi::kPageSize; const Json& record : content["data"].items()) {
        kTable.AddRow(content_, {fmt::format("{:02}", ++number), Localised(kTypes, record["type"]),
                                 Localised(kFormerNames, record["gameName"]), record["loginTime"].Text(),
                                 record["logoutTime"].Text()});
    }
}

}  // namespace orvanta
