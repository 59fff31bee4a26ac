/*
 * Builds the message box templates by index. One shared builder makes the frame, level icons,
 * texts, spinner and buttons; the variants choose the size and text size, and the agreement adds
 * two links. The code that fills a box finds the parts by name and the level icons by position, so
 * renaming or reordering children here breaks it there.
 */
#include "core/dialogs/box_layouts.h"

#include "core/dialogs/message_box.h"
#include "core/dialogs/spinner.h"
#include "core/look/widgets.h"
#include "mainscene/legal/agreement.h"

namespace orvanta {
namespace {

using namespace widgets;

void LevelIcon(Node levels, const char* name, Asset<Sprite> icon, Color color) {
    Node rim = Picture(levels, name, "ui/knob", {0, 0, 150, 150}).node().Hide();
    Picture(rim, "Disc", "ui/circle", {0, 3, 108, 108}, color);
    Picture(rim, "Icon", std::move(icon), {0, 3, 66, 66});
}

// Both buttons get the same centred place, which suits a box with a lone OK. `ShowButtons` moves
// them apart when a box has both.
void AnswerButtons(Node box) {
    Node answers[] = {TextButton(box, "OK", "确定", {0, 50, 290, 112, anchor::kBottom}).node(),
                      TextButton(box, "Close", "关闭", {0, 50, 290, 112, anchor::kBottom}, {}, palette::kRed).node()};
    // The marks are for children who cannot read yet.
    for (Node button : answers) {
        Picture(button, "Icon", button == answers[0] ? "icons/check" : "icons/close", {40, 8, 48, 48, anchor::kLeft});
        button.Find("Text").Stretch(92, 19, 28, 4);
    }
    auto& unit = box.Add<MessageBoxUnit>();
    unit.btnOK = answers[0].Get<Button>();
    unit.btnClose = answers[1].Get<Button>();
}

void BuildBox(Node box, Vec2 size, int textSize) {
    PopsUp(box.Size(size));
    // Made before the panel, so it is drawn behind it.
    Picture(box, "Owl", "ui/owl", {50, 166, 240, 260, anchor::kTopLeft});
    Panel(box, "Panel", {0, 0, size.x, size.y});

    Node levels = Group(box, "Level", {0, 0, 0, 0, anchor::kTop});
    // The order must match `MessageLavel`, whose value serves as the child index: Info 0, Sure 1,
    // Warn 2. The icons start hidden, and showing a box reveals at most one.
    LevelIcon(levels, "Info", "icons/info", palette::kBlue);
    LevelIcon(levels, "Sure", "icons/help", palette::kGreen);
    LevelIcon(levels, "Warn", "icons/warning", palette::kOrange);

    Node content = Group(box, "Content").Stretch(70, 180, 70, 80);
    // The two languages fill the same area, and `ShowText` activates one of them. English is 4
    // smaller, so 46 for Chinese goes with 42.
    Label(content, "TextCN", "", {}, {.size = textSize}).node().Stretch();
    Label(content, "TextEN", "", {}, {.size = textSize - 4}).node().Stretch();
    for (Node text : content.children()) text.Get<Text>().lineSpacing = 1.15f;
    Spinner(box, "Wait", {0, 64, 110, 110, anchor::kBottom}).Hide();
    AnswerButtons(box);
}

void CommonBox(Node box) { BuildBox(box, {980, 500}, 46); }

void NoticeBox(Node box) { BuildBox(box, {1160, 660}, 42); }

void AgreementBox(Node box) {
    BuildBox(box, {1080, 600}, 42);
    Node content = box.Find("Content");
    // Runs before the links are added, so it touches just the two texts. The 90 it keeps free is
    // the height of the links.
    for (Node text : content.children()) text.Stretch(0, 90, 0, 0);
    const TextStyle style{.size = 36, .color = palette::kBlue};
    Link(content, "UserAgreement", "《用户服务协议》", {-200, 0, 380, 90, anchor::kBottom}, AgreeLicense::ShowLicense,
         style);
    Link(content, "PrivacyPolicy", "《隐私政策》", {200, 0, 380, 90, anchor::kBottom}, AgreeLicense::ShowPrivacyPolicy,
         style);
}

}  // namespace

std::vector<Template> BoxLayouts() {
    // Fills indices 0 to 3 with the common box and then replaces 1 and 3. Index 2 has no constant
    // of its own and stays a common box.
    std::vector<Template> layouts(MessageBox::kAgreementBox + 1, Template("CommonBox", CommonBox));
    layouts[MessageBox::kNoticeBox] = {"NoticeBox", NoticeBox};
    layouts[MessageBox::kAgreementBox] = {"AgreementBox", AgreementBox};
    return layouts;
}

}  // namespace orvanta
