#include "core/startup/first_run_guide.h"

#include "core/look/widgets.h"
#include "core/settings/edata.h"
#include "core/settings/setting.h"
#include "core/startup/loading.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {
namespace {

using namespace widgets;

// No word table is loaded yet, so the guide carries both its languages itself.
constexpr struct {
    const char *path, *cn, *en;
} kServerTexts[] = {{"Question", "请选择服务器", "Please choose your server"},
                    {"Choices/China/Text", "中国", "China"},
                    {"Choices/Africa/Text", "非洲", "Africa"},
                    {"Choices/Asia/Text", "亚太", "Asia"}};

Node Page(Node canvas, const char* name, const char* question, Action go) {
    const Node page = Panel(canvas, name, {220, -20, 1200, 680});
    Label(page, "Question", "", {0, 220, 1080, 100}, {.size = 58}).text = question;
    Group(page, "Choices");
    IconButton(page, "Go", "icons/arrow_right", {-70, 60, 140, 140, anchor::kBottomRight}, std::move(go),
               palette::kGreen)
        .node()
        .Add<CanvasGroup>();
    return page;
}

Node Option(Node page, const char* name, const char* text, Place place, Color color, std::function<void(Node)> choose) {
    Button& button = TextButton(page.Find("Choices"), name, "", place, {}, color);
    const Node node = button.node().With<CanvasGroup>();
    node.Find("Text").Get<Text>().text = text;
    const Node mark = Picture(node, "Mark", "ui/knob", {20, 30, 90, 90, anchor::kTopRight}).node();
    Picture(mark, "Tick", "icons/check", {0, 2, 50, 50}, palette::kGreen);
    button.onClick.Add([=] { choose(node); });
    return node;
}

/// Marks one of a page's choices, or none; the way on opens with a choice.
void Select(Node page, Node chosen) {
    for (Node choice : page.Find("Choices").children()) {
        choice.Find("Mark").SetActive(choice == chosen);
        const bool faint = (chosen && choice != chosen) || !choice.Get<Button>().interactable;
        choice.Get<CanvasGroup>().alpha = faint ? 0.4f : 1;
    }
    page.Find("Go").Get<Button>().interactable = static_cast<bool>(chosen);
    page.Find("Go").Get<CanvasGroup>().alpha = chosen ? 1 : 0.5f;
}

}  // namespace

void InitGuid::Build(Node canvas) {
    auto& guide = canvas.Add<InitGuid>();
    Backdrop(canvas, "backdrops/meadow");
    Floats(Picture(canvas, "Owl", "ui/owl", {-660, -120, 440, 476}).node());
    guide.BuildLanguagePage(
        Page(canvas, "Language", "请选择语言 · Choose your language", [&guide] { guide.OnPanel0GoClick(); }));
    guide.BuildServerPage(Page(canvas, "Server", "", [&guide] { guide.OnPanel1GoClick(); }));
}

void InitGuid::BuildLanguagePage(Node page) {
    Panel0 = page;
    Option(page, "Chinese", "简体中文", {-260, 20, 460, 170}, palette::kOrange,
           [this](Node choice) { ChooseLanguage(choice, Setting::LangCN); });
    Option(page, "English", "English", {260, 20, 460, 170}, palette::kBlue,
           [this](Node choice) { ChooseLanguage(choice, Setting::LangEN); });
}

void InitGuid::BuildServerPage(Node page) {
    Panel1 = page;
    Option(page, "China", "", {-360, 20, 320, 170}, palette::kOrange,
           [this](Node choice) { ChooseServer(choice, Setting::URLServerChina); });
    Option(page, "Africa", "", {0, 20, 320, 170}, palette::kTeal,
           [this](Node choice) { ChooseServer(choice, Setting::URLServerAfrica); });
    Option(page, "Asia", "", {360, 20, 320, 170}, palette::kGrey, {}).Get<Button>().interactable = false;
    IconButton(page, "Back", "icons/arrow_left", {70, 60, 140, 140, anchor::kBottomLeft}, [this] { ShowPage(Panel0); });
}

void InitGuid::OnEnabled() {
    ShowPage(Panel0);
    Select(Panel0, {});
    Select(Panel1, {});
}

void InitGuid::ShowPage(Node page) {
    for (Node each : {Panel0, Panel1}) each.SetActive(each == page);
}

void InitGuid::ChooseLanguage(Node choice, const char* code) {
    Select(Panel0, choice);
    Edata::SetData("lang", lang_ = code);
}

void InitGuid::ChooseServer(Node choice, const std::string& url) {
    Select(Panel1, choice);
    Edata::SetData("CurrentServerURL", Setting::CurrentServerURL = url);
}

void InitGuid::OnPanel0GoClick() {
    for (const auto& [path, cn, en] : kServerTexts)
        Panel1.Find(path).Get<Text>().text = lang_ == Setting::LangEN ? en : cn;
    ShowPage(Panel1);
}

void InitGuid::OnPanel1GoClick() {
    Edata::SetData("init", "yes");
    Loading::_Instance->InitScenec();
}

}  // namespace orvanta
