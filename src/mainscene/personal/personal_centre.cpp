/*
 * Builds the personal centre: a column of tab buttons and one page per tab, of which ShowPage
 * keeps one active. The kPages table drives both, since an entry's name is the node name under
 * Tabs as well as under Pages and its build function fills the page. The two page components here
 * fetch their own data in their hooks, not while being built. After the pages exist, the check
 * page is given a graph and a report panel that hang beside the dialog under the same root.
 */
#include "mainscene/personal/personal_centre.h"

#include "core/localisation/tips_controller.h"
#include "core/panels/check_record_panel.h"
#include "core/server/account_info.h"
#include "core/server/http_api.h"
#include "core/startup/loading.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "mainscene/legal/agreement.h"
#include "mainscene/personal/check_report.h"
#include "mainscene/personal/training_records.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr const char* kEdition = "QZ-2";

class PersonalBasic : public Component {
public:
    static void Build(Node page) {
        auto& self = page.Add<PersonalBasic>();
        Picture(page, "Picture", "lobby/avatar", {0, 190, 220, 220});
        self.name_ = Label(page, "Name", "", {0, 0, 1000, 110}, {.size = 72});
        self.userType_ = Label(page, "UserType", "", {0, -120, 1000, 80}, {.color = palette::kSoftInk});
        // Both texts come from account data, so any markup in them must appear as plain
        // characters.
        self.name_->richText = self.userType_->richText = false;
    }

private:
    // Copied on each enabling, so another account's details show the next time the page opens.
    void OnEnabled() override {
        name_->text = AccountInfo::Name;
        userType_->text = AccountInfo::userTypeContent;
    }

    Ref<Text> name_, userType_;
};

class VersionInfo : public Component {
public:
    static void Build(Node page) {
        auto& self = page.Add<VersionInfo>();
        self.document_ = Document::Add(page, "Text", {0, -70, 1400, 680});
        self.versionLine_ =
            Label(page, "Version", kEdition, {-50, 0, 500, 100, anchor::kTopRight}, {.align = Align::Right});
        TextButton(
            page, "Release", "更新内容", {50, 0, 340, 100, anchor::kTopLeft},
            [&self] { self.document_->Show(self.releaseNote_); }, palette::kTeal);
        TextButton(
            page, "License", "用户服务协议", {410, 0, 400, 100, anchor::kTopLeft},
            [&self] { self.document_->Show(TextDATA::License()); }, palette::kPurple);
    }

private:
    // Asks the server once, on creation. Without a first release entry the label keeps kEdition
    // alone; with version "1.4" it reads "QZ-2  1.4".
    void OnCreated() override {
        const Json reply = HttpApi::GetclientVersion();
        const Json& release = reply["content"]["data"][0];
        if (!release) return;
        versionLine_->text = fmt::format("{}  {}", kEdition, release["version"].Text());
        // The note is kept so that the Release button can bring it back after the licence has
        // taken its place.
        document_->Show(releaseNote_ = release["content"].Text() + "\n\n");
    }

    Ref<Document> document_;
    Ref<Text> versionLine_;
    std::string releaseNote_;
};

// The order is that of the tabs from the top, and the first entry is the page shown at the start.
// Names must differ, as nodes are found by them.
constexpr struct {
    const char *name, *caption;
    void (*build)(Node);
} kPages[] = {{"Basic", "基本信息", PersonalBasic::Build},
              {"TrainingRecords", "训练记录", TrainingRecordsPanel::Build},
              {"CheckRecord", "检查记录", CheckRecordPanelTemplate},
              {"Version", "版本信息", VersionInfo::Build}};

void ShowPage(Node panel, std::string_view shown) {
    for (const auto& page : kPages) {
        panel.Find("Pages").Find(page.name).SetActive(page.name == shown);
        panel.Find("Tabs").Find(page.name).Get<Image>().color = page.name == shown ? palette::kOrange : palette::kBlue;
    }
}

}  // namespace

Node BuildPersonalCentre(Node parent) {
    // The close action finds the dialog by name when pressed, because its node does not exist yet
    // while the action is made.
    const Node panel =
        Dialog(parent, "PersonalPanel", "个人中心", {1850, 980}, [parent] { parent.Find("PersonalPanel").Hide(); });
    const Node root = panel.parent().Hide();
    const Node tabs = Group(panel, "Tabs");
    const Node pages = Group(panel, "Pages", {135, -14, 1500, 860});
    // Tabs lie 136 units apart, and y moves on only past an offered one, so a hidden tab leaves no
    // gap: Version sits at -488 with all four, at -352 without CheckRecord. The page itself is
    // built either way, since the wiring below looks it up.
    for (float y = -80; const auto& page : kPages) {
        pages.Child(page.name, page.build).Size(pages.size());
        const bool offered = !Loading::IsVKDVersion || page.build != CheckRecordPanelTemplate;
        const auto show = [panel, &page] { ShowPage(panel, page.name); };
        TextButton(tabs, page.name, page.caption, {36, y, 256, 120, anchor::kTopLeft}, show).node().SetActive(offered);
        if (offered) y -= 136;
    }
    ShowPage(panel, kPages[0].name);

    auto& checks = pages.Find("CheckRecord").Get<CheckRecordPanel>();
    checks.graph = root.Child("Graph", GaborGraphTemplate).Get<GaborGraph>();
    // The capture builds the report panel once, here. The time must be set before Show, because
    // the report starts loading as soon as it is enabled.
    checks.onReportWanted.Add([&report = CheckReport::Build(root)](const std::string& time) {
        report.time = time;
        report.node().Show();
    });
    return root;
}

}  // namespace orvanta
