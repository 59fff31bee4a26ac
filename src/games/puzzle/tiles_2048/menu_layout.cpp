/*
 * Lays out the menu, the ranking and the end panels as node trees and attaches the components of
 * menus.cpp that run them. The two sides meet through node names: menus.cpp looks up names such as
 * Page01, TextNumber, ButtonSave and InputName, so a name changed here must change there too.
 * BuildMenu leaves its tree hidden, while the ranking and the end panel are merely parked off the
 * screen. BuildRanking has to run before BuildMenu, which takes its node.
 */
#include "menu_layout.h"

#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_events.h"
#include "menus.h"

namespace orvanta::tiles_2048 {
namespace {

constexpr Vec2 kMenuSize{1120, 780};
constexpr float kSlideWidth = 860, kSlideHeight = 380;
/// Where the ranking and the end panel wait, off the screen, until they slide in.
constexpr float kParkedBelow = -1600, kParkedAbove = 1600;

// Each entry is a picture name and its line; RulesPage swaps the name "hand" for an emoji picture
// and uses the others as they stand.
constexpr const char* kSlides[][2] = {
    {"hand", "手指往哪边滑，所有的方块就一起往哪边跑。"},
    {"tile_4", "两个一样的数字碰到一起，就变成它们的和：2和2变成4。"},
    {"tile_2048", "一直合下去，看你能不能拼出2048！"},
};

Node BackToMenu(Node page, Node menu) {
    return widgets::TextButton(
               page, "BackToMenu", "返回菜单", {0, -300, 320, 100}, [menu] { menu.Get<Menu_2048>().SetShowPage(1); },
               palette::kBlue)
        .node();
}

/// The rules, in slides that a drag or the arrows turn.
void RulesPage(Node page, Node menu) {
    // The view stays still and clips, while the slider inside it moves. The drag handlers sit on
    // the view, so the area to grab does not wander off with the slides.
    const Node view = widgets::Group(page, "View", {0, 20, kSlideWidth, kSlideHeight});
    view.Add<Image>(nullptr, Color{1, 1, 1, 0});
    view.Add<Mask>();
    const Node slider = widgets::Group(view, "Slider", {0, 0, kSlideWidth, kSlideHeight});
    for (int i = 0; i < std::ssize(kSlides); ++i) {
        // Slides stand side by side at x 0, 860 and 1720; the panel moves the slider left by as
        // much to bring one into view.
        const Node slide =
            widgets::Group(slider, fmt::format("Slide{}", i), {i * kSlideWidth, 0, kSlideWidth, kSlideHeight});
        const std::string picture = kSlides[i][0];
        widgets::Picture(slide, "Picture", picture == "hand" ? "emoji/backhand-index-pointing-right" : picture,
                         {0, 70, 200, 200});
        widgets::Label(slide, "Line", kSlides[i][1], {0, -120, 800, 100}, {.size = 40, .bold = false});
    }
    // Its OnCreated takes the slider's children as the pages, so nothing but slides may be put
    // under the slider.
    auto& panel = slider.Add<SilderPanel_2048>();
    auto& drags = view.Add<PointerEvents>();
    drags.onBeginDrag.Add([&panel](const PointerEvent& event) { panel.OnBeginDrag(event); });
    drags.onDrag.Add([&panel](const PointerEvent& event) { panel.OnDrag(event); });
    drags.onEndDrag.Add([&panel](const PointerEvent& event) { panel.OnEndDrag(event); });

    const Node dots = widgets::Group(page, "Dots", {0, -200, 200, 40});
    dots.Add<RowLayout>().spacing = 16;
    dots.Get<RowLayout>().alignment = anchor::kCenter;
    auto& numbers = dots.Add<PageNumberManager_2048>();
    numbers.silderPanel = panel;
    panel.pageManager = numbers;
    // SetIndex clamps, so the arrows need no check at the ends: on slide 0 this asks for -1 and
    // stays at 0.
    widgets::IconButton(page, "Previous", "icons/left", {-500, 20, 100, 100},
                        [&panel] { panel.SetIndex(panel.currentIndex - 1); });
    widgets::IconButton(page, "Next", "icons/right", {500, 20, 100, 100},
                        [&panel] { panel.SetIndex(panel.currentIndex + 1); });
    BackToMenu(page, menu);
}

/// The numbers from 2 up to 2048, each the sum of two of the one before.
void LadderPage(Node page, Node menu) {
    widgets::Label(page, "Line", "每两个相同的方块合成下一个：", {0, 220, 900, 70}, {.size = 40, .bold = false});
    for (int k = 0; k < 11; ++k) {
        // k runs from 0 to 10, giving 2, 4, 8 and so on up to 2 << 10 = 2048.
        const int value = 2 << k;
        // Six tiles to a row, from x -440 to 440 in steps of 176; k = 6 starts the second row at x
        // -440, y -100.
        widgets::Picture(page, fmt::format("Tile{}", value), GetImage(value),
                         {-440.f + (k % 6) * 176.f, k < 6 ? 70.f : -100.f, 140, 140});
    }
    BackToMenu(page, menu);
}

void TextPage(Node page, Node menu, std::string_view text) {
    widgets::Label(page, "Text", text, {0, 40, 900, 400}, {.size = 40, .bold = false});
    BackToMenu(page, menu);
}

}  // namespace

Node BuildMenu(Node canvas, Node ranking) {
    const Node panel = widgets::Dialog(canvas, "PanelMenu", "菜单", kMenuSize);
    // The menu component goes on the dialog's parent, so that hiding it takes away what surrounds
    // the panel too.
    const Node menu = panel.parent().Hide();
    menu.Add<Menu_2048>();
    widgets::IconButton(
        panel, "Close", "icons/close", {28, 28, 104, 104, anchor::kTopRight},
        [menu] { menu.Get<Menu_2048>().HideMenu(); }, palette::kRed);
    // No page is switched off here; DisplayMenu is what first narrows them to page 1.
    const Node pages = widgets::Group(panel, "Pages");
    const auto page = [&](int number) { return widgets::Group(pages, fmt::format("Page0{}", number)); };

    const Node main = page(1);
    const struct {
        const char* name;
        const char* text;
        float x, y;
        Color color;
        std::function<void()> act;
    } choices[] = {
        {"Continue", "继续游戏", -230, 170, palette::kGreen, [menu] { menu.Get<Menu_2048>().HideMenu(); }},
        {"Restart", "重新开始", 230, 170, palette::kOrange, [menu] { menu.Get<Menu_2048>().Restart(); }},
        {"Rules", "怎么玩", -230, 30, palette::kBlue, [menu] { menu.Get<Menu_2048>().SetShowPage(2); }},
        {"Ladder", "数字阶梯", 230, 30, palette::kBlue, [menu] { menu.Get<Menu_2048>().SetShowPage(3); }},
        {"Tips", "小窍门", -230, -110, palette::kBlue, [menu] { menu.Get<Menu_2048>().SetShowPage(4); }},
        {"About", "关于游戏", 230, -110, palette::kBlue, [menu] { menu.Get<Menu_2048>().SetShowPage(5); }},
        {"Ranking", "排行榜", 0, -250, palette::kYellow,
         [menu, ranking] {
             menu.Get<Menu_2048>().HideMenu();
             ranking.Get<RankingManager_2048>().DisplayRanking();
         }},
    };
    for (const auto& choice : choices)
        widgets::TextButton(main, choice.name, choice.text, {choice.x, choice.y, 400, 110}, choice.act, choice.color);
    RulesPage(page(2), menu);
    LadderPage(page(3), menu);
    TextPage(page(4), menu,
             "把最大的数字放在一个角落里，别轻易让它离开。\n"
             "尽量只往两三个方向滑，让大数字排成一排。\n"
             "先看一看哪两个数字能合在一起，再动手指。");
    TextPage(page(5), menu,
             "这是一个动脑筋的数字游戏。\n"
             "一边看清楚每个方块上的数字，一边想好下一步往哪里滑。\n"
             "没有时间限制，慢慢想，玩得开心！");
    return menu;
}

Node BuildRanking(Node over) {
    const Node holder = widgets::Group(over, "RankingHolder", {0, 0, 0, 0});
    // Parked relative to the holder, so the slide to local position 0 ends at the holder's own
    // place.
    const Node root = widgets::Group(holder, "Ranking", {0, kParkedBelow, 0, 0});
    const Node panel = widgets::Panel(root, "Panel", {0, -30, 760, 860});
    widgets::Title(panel, "排行榜");
    // Tall enough for ten rows: 10 * 64 plus 9 gaps of 8 makes 712.
    const Node content = widgets::Group(panel, "PanelContent", {0, -40, 640, 712});
    auto& column = content.Add<ColumnLayout>();
    column.spacing = 8;
    column.alignment = anchor::kTop;
    auto& manager = root.Add<RankingManager_2048>();
    // DisplayMessage makes one of these rows for each entry, and RankingElement_2048 finds the
    // three texts by the names given here.
    manager.row = Template("RankRow", [](Node row) {
        row.Size(640, 64);
        row.Add<Image>("ui/pill", palette::kPaper).type = Image::Type::Sliced;
        const widgets::TextStyle style{.size = 34};
        widgets::Label(row, "TextNumber", "", {-260, 0, 90, 56}, style);
        widgets::Label(row, "TextLoginId", "", {-40, 0, 300, 56}, style);
        widgets::Label(row, "TextScore", "", {220, 0, 180, 56}, {.size = 34, .color = palette::kOrange});
        row.Add<RankingElement_2048>();
    });
    widgets::IconButton(
        panel, "Close", "icons/close", {28, 28, 104, 104, anchor::kTopRight}, [&manager] { manager.HideRanking(); },
        palette::kRed);
    return root;
}

Node BuildEndPanels(Node beside, UIManager_2048& screen) {
    const Node holder = widgets::Group(beside, "OverHolder", {0, 0, 0, 0});
    const Node panelOver = widgets::Group(holder, "PanelOver", {0, kParkedAbove, 0, 0});
    const Node card = widgets::Panel(panelOver, "Card", {0, 0, 620, 520});
    widgets::Title(card, "游戏结束");
    widgets::Label(card, "Line", "这一局的分数", {0, 110, 500, 60}, {.size = 38, .bold = false});
    widgets::Label(card, "TextScore", "0", {0, 20, 500, 110}, {.size = 90, .color = palette::kOrange});
    auto& ending = panelOver.Add<GameOverController_2048>();
    // No action here: GameOverController_2048 finds the button by name and adds its own handler
    // when it starts.
    widgets::TextButton(card, "ButtonSave", "保存成绩", {-150, -150, 260, 110});
    widgets::TextButton(
        card, "Hide", "关上", {150, -150, 260, 110},
        [&ending, &screen] {
            ending.Hide();
            screen.floatWin.Show();
        },
        palette::kBlue);

    // Put on the canvas rather than under the holder, so that it can cover the screen wherever the
    // holder is moved.
    const Node login = widgets::Shade(beside.parent(), "PanelLogin");
    const Node dialog = widgets::Panel(login, "PanelDialog", {0, 0, 760, 480});
    const Node handle = widgets::Pill(dialog, "Handle", {0, 190, 560, 80}, palette::kOrange).node();
    // The title lets presses through to the handle, whose own image must take them for the drag to
    // start.
    widgets::Label(handle, "Title", "写下你的昵称", {0, 0, 520, 64}, {.size = 40, .color = palette::kWhite})
        .raycastTarget = false;
    handle.Get<Image>().raycastTarget = true;
    // It moves its node's parent and limits it to the grandparent, so the handle must stay a
    // direct child of the dialog, and the dialog of the shade.
    auto& drag = handle.Add<DialogDrag_2048>();
    auto& drags = handle.Add<PointerEvents>();
    drags.onDown.Add([&drag](const PointerEvent& event) { drag.OnPress(event); });
    drags.onDrag.Add([&drag](const PointerEvent& event) { drag.OnDrag(event); });
    widgets::Field(dialog, "InputName", "昵称", {0, 50, 560, 100});
    widgets::Label(dialog, "TextMessage", "", {0, -50, 560, 60}, {.size = 36});
    auto& user = dialog.Add<UserHandler_2048>();
    widgets::TextButton(dialog, "Login", "好了", {-140, -160, 240, 100}, [&user] { user.Login(); });
    widgets::TextButton(
        dialog, "Cancel", "取消", {140, -160, 240, 100}, [&user] { user.HideLoginDialog(); }, palette::kBlue);
    ending.uhScript = user;
    screen.panelAll.push_back(panelOver);
    screen.panelAll.push_back(login);
    return panelOver;
}

}  // namespace orvanta::tiles_2048
