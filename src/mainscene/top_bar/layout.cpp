/*
 * Lays out the top bar as two rows, identity at the left and buttons at the right, together with
 * the notice, help and personal panels they open. Each node that Top later shows, hides or
 * rewrites is stored in its fields here, so Top::SetState can choose the visible parts without
 * building anything. Button actions hold references to Top and to the main scene, which must
 * outlive the widgets. The advice panels share one builder, and the maker's help adds contact
 * cards to it.
 */
#include "engine/ui/layout.h"
#include "core/deployment.h"
#include "core/look/widgets.h"
#include "core/update/software_update.h"
#include "mainscene/brand.h"
#include "mainscene/personal/personal_centre.h"
#include "mainscene/top_bar/top_bar.h"

namespace orvanta {
namespace {

using namespace widgets;

// Also the side of the square buttons and of the avatar, so they fill the bar's height.
constexpr float kBarHeight = 104;

struct Advice {
    const char* icon;
    const char* text;
};

constexpr Advice kHowToTrain[] = {
    {"icons/star", "选择一种训练，点击“开始训练”"},
    {"icons/glasses", "按提示戴好眼镜，或遮盖一只眼睛"},
    {"icons/gamepad", "选一个喜欢的游戏，玩到时间结束"},
};

constexpr Advice kNotices[] = {
    {"icons/clock", "每天坚持训练，效果会更好"},
    {"icons/ruler", "坐姿端正，保持规定的训练距离"},
    {"icons/eye", "两次训练之间，请休息15分钟"},
    {"icons/heart", "如果眼睛不舒服，请停止训练并告诉家长"},
};

// The corner serves as anchor and as alignment, so a row packs towards its own side. The offset
// must point inwards: positive at the left, negative at the right.
Node Row(Node root, const char* name, Vec2 corner, float x) {
    Node node = Group(root, name, {x, -22, 800, kBarHeight, corner});
    auto& row = node.Add<RowLayout>();
    row.alignment = {corner.x, 0.5f};
    row.spacing = 10;
    return node;
}

// The name is the node's name and also the text that is drawn.
Node Logo(Node row, const char* name, Color color) {
    Node logo = Group(row, name, {0, 0, 340, kBarHeight});
    Label(logo, "Text", name, {0, 0, 340, kBarHeight}, {.size = 68, .color = palette::kWhite, .outline = color});
    return logo;
}

void Identity(Node row, Top& top) {
    top.face = Group(row, "Face", {0, 0, 330, kBarHeight});
    Node plate = Pill(top.face, "Plate", {0, 0, 290, 72, anchor::kRight}, palette::kPaper).node();
    top.textUserName = Label(plate, "Name", "", {-18, 0, 200, 64, anchor::kRight}, {.size = 34});
    // User names are data, so markup in them must not be interpreted.
    top.textUserName->richText = false;
    Picture(top.face, "Picture", "lobby/avatar", {0, 0, kBarHeight, kBarHeight, anchor::kLeft});
    // The press area is the whole face group, so picture and name plate act as one button.
    Pressable(top.face, [&top] { top.btnPersonalClick(); });

    top.logoMelqui = Logo(row, brand::kPartner, palette::kTeal);
    top.logoOrvanta = Logo(row, brand::kMaker, palette::kOrange);

    Node clock = Pill(row, "Clock", {0, 0, 250, 72}, palette::kNight.WithAlpha(0.4f)).node();
    Picture(clock, "Icon", "icons/clock", {16, 0, 44, 44, anchor::kLeft});
    // The label must stay a direct child of the clock's pill, because SetState hides the clock
    // through the label's parent.
    top.time = Label(clock, "Time", "", {72, 0, 170, 64, anchor::kLeft},
                     {.size = 34, .color = palette::kWhite, .align = Align::Left});
}

void Buttons(Node row, Top& top, MainScene& scene) {
    const auto add = [row](const char* name, const char* icon, Color color, Action action) {
        return IconButton(row, name, icon, {0, 0, kBarHeight, kBarHeight}, std::move(action), color).node();
    };
    Picture(row, "Download", "icons/download", {0, 0, 64, 64}, colors::kClear).node().Add<DownLoading>();
    top.btnLogout = add("Logout", "icons/logout", palette::kPurple, [&scene] { scene.OnLogoutClick(); });
    top.btnNotice = add("Notice", "icons/bell", palette::kPink, [&top] { top.btnNoticClick(); });
    top.btnWeb = add("Web", "icons/globe", palette::kTeal, Top::btnWebClick);
    top.btnHelp = add("Help", "icons/help", palette::kGreen, [&top] { top.btnHelpClick(); });
    top.btnSetting = add("Settings", "icons/settings", palette::kPaper, [&top] { top.btnSetttingClick(); });
    top.btnClose = add("Quit", "icons/power", palette::kRed, [&top] { top.btnQuitClick(); });
}

/// A panel with one line for each piece of advice, and `extra` units of room below them.
Node AdvicePanel(Node root, const char* name, const char* title, std::span<const Advice> lines, float extra,
                 Action close) {
    constexpr float kLine = 116, kWidth = 1160;
    // The height grows with the lines: three need 150 + 348 = 498 units and four need 614, before
    // the extra room.
    Node panel = Dialog(root, name, title, {kWidth, 150 + kLine * lines.size() + extra}, std::move(close));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines are stacked from the top, the first at -96 and each further one 116 lower.
        Node line = Group(panel, "Advice", {0, -96 - kLine * i, kWidth - 140, kLine, anchor::kTop});
        Node disc = Picture(line, "Disc", "ui/circle", {0, 0, 88, 88, anchor::kLeft}, palette::kCrayons[i]).node();
        Picture(disc, "Icon", lines[i].icon, {0, 0, 54, 54});
        Label(line, "Text", lines[i].text, {116, 0, kWidth - 260, 104, anchor::kLeft}, {.align = Align::Left});
    }
    panel.parent().Hide();
    // The outer node is hidden, but the inner panel is returned so that a caller can add to it.
    // Whoever shows or hides the dialog needs its parent.
    return panel;
}

Node MakerHelp(Node root, Top& top) {
    struct Contact {
        const char *name, *icon, *caption;
        std::string value;
    };
    std::vector<Contact> contacts = {{"Telephone", "icons/phone", "电话", Deployment::supportPhone},
                                     {"QQ", "icons/user", "QQ", Deployment::supportQq},
                                     {"WeChat", "icons/chat", "微信", Deployment::supportWeChat},
                                     {"Website", "icons/globe", "网站", Deployment::website}};
    // Contacts that are not configured go before the room is measured, so they leave neither a gap
    // nor an empty card.
    std::erase_if(contacts, [](const Contact& contact) { return contact.value.empty(); });

    constexpr float kLine = 120;
    // Two cards share a line, rounded up: three contacts need two lines, or 240 units, and none
    // need 0.
    const float height = kLine * ((contacts.size() + 1) / 2);
    Node panel = AdvicePanel(root, "HelpPanel", "帮助", kHowToTrain, height, [&top] { top.Help_CloseClick(); });
    for (size_t i = 0; i < contacts.size(); ++i) {
        // Even cards go left and odd ones right. Places count from the bottom while cards fill
        // from the top: with three contacts the first two lie at 52 + 240 - 120 = 172 and the
        // third at 52.
        const Place place{i % 2 ? 260.f : -260.f, 52 + height - kLine * (i / 2 + 1), 500, 104, anchor::kBottom};
        Node card = Box(panel, contacts[i].name, place, palette::kMist).node();
        Picture(card, "Icon", contacts[i].icon, {24, 0, 52, 52, anchor::kLeft}, palette::kBlue);
        Label(card, "Caption", contacts[i].caption, {96, 24, 330, 38, anchor::kLeft},
              {.size = 24, .color = palette::kSoftInk, .align = Align::Left});
        Label(card, "Value", "", {96, -16, 330, 48, anchor::kLeft}, {.size = 32, .align = Align::Left}).text =
            contacts[i].value;
        Picture(card, "Copy", "icons/copy", {-24, 0, 38, 38, anchor::kRight}, palette::kGrey);
        // The closure owns a copy of the text, because the contacts list ends with this function.
        Pressable(card, [value = contacts[i].value] { Top::CopyContact(value); });
    }
    return panel;
}

}  // namespace

// The rows come first and the dialogs after them, all under one root. The caller gets the Top
// component, whose SetState decides what is visible.
Top& BuildTopBar(Node root, MainScene& scene) {
    auto& top = root.Add<Top>();
    top.mainScene = scene;
    Identity(Row(root, "Identity", anchor::kTopLeft, 28), top);
    Buttons(Row(root, "Buttons", anchor::kTopRight, -28), top, scene);

    // The outer node is kept, since that is the one hidden while building and the one Top has to
    // show.
    top.publicnotice =
        AdvicePanel(root, "NoticePanel", "公告", kNotices, 0, [&top] { top.OnBtnCloseNotice(); }).parent();
    top.help = MakerHelp(root, top).parent();
    // Shares its close action with the maker's help; Help_CloseClick works out which of the two is
    // in use.
    top.helpMQ =
        AdvicePanel(root, "PartnerHelpPanel", "帮助", kHowToTrain, 0, [&top] { top.Help_CloseClick(); }).parent();
    top.personal = BuildPersonalCentre(root);
    return top;
}

}  // namespace orvanta
