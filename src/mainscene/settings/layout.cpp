/*
 * Builds the settings dialog and the developer panel and ties their widgets to SettingScreen and
 * SettingPanel, which hold the behaviour. BuildSettings attaches the screen to the dialog's outer
 * node first, because the section builders store their widgets in it. Volumes fill rows 0 to 2,
 * then come glasses, language and quality, each placed by its row index. The edition flags in
 * Loading are read while building, so they must be settled by then.
 */
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/startup/loading.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "mainscene/legal/agreement.h"
#include "mainscene/settings/developer_panel.h"
#include "mainscene/settings/settings_screen.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kRowHeight = 104;
// Shared by the sliders and drop-downs of all rows, so that they line up in one column.
constexpr Place kControl{400, 0, 640, 92, anchor::kLeft};

/// The n-th line of the panel, with its sign and its caption.
Node Row(Node panel, int index, const char* name, const char* icon, const char* caption) {
    // The index sets the height and the disc's colour: row 0 lies at -90, row 3 at -402 and row 5
    // at -610. Two rows with one index would cover each other.
    const Node row = Group(panel, name, {0, -90 - kRowHeight * index, 1160, kRowHeight, anchor::kTop});
    const Node disc = Picture(row, "Disc", "ui/circle", {0, 0, 84, 84, anchor::kLeft}, palette::kCrayons[index]).node();
    Picture(disc, "Icon", icon, {0, 0, 50, 50});
    Label(row, "Caption", caption, {108, 0, 270, 90, anchor::kLeft}, {.align = Align::Left});
    return row;
}

void Volumes(Node panel, SettingScreen& screen) {
    // Must keep the order of SettingScreen::Volume, because the loop index is turned into that
    // enum.
    constexpr struct {
        const char *name, *icon, *caption;
    } kRows[] = {{"Music", "icons/music", "背景音乐"},
                 {"Effects", "icons/sound_on", "音效"},
                 {"Tips", "icons/voice", "语音提示"}};
    for (int i = 0; i < SettingScreen::kVolumes; ++i) {
        const Node row = Row(panel, i, kRows[i].name, kRows[i].icon, kRows[i].caption);
        screen.sliders[i] = SliderBar(row, "Slider", kControl, palette::kCrayons[i]);
        // The reported value is ignored, as OnVolumeChange reads the slider itself. The index is
        // captured by copy, since the loop variable is gone when the slider moves.
        screen.sliders[i]->onValueChanged.Add([&screen, i](float) { screen.OnVolumeChange(SettingScreen::Volume(i)); });
    }
}

Node GlassesHelp(Node root) {
    const Node panel = Dialog(root, "HowToVR", "如何选择眼镜", {1100, 640}, [root] { root.Find("HowToVR").Hide(); });
    Picture(panel, "Glasses", "icons/glasses", {0, 150, 220, 180}, palette::kPurple);
    Label(panel, "Advice",
          "戴上眼镜，看看右眼和左眼前面的镜片各是什么颜色，再选择相同的一项。选错了会训练到另一只眼睛，不确定时请询问训"
          "练师。",
          {0, -90, 920, 300}, {.size = 38, .bold = false});
    // Returns the outer node, not the inner panel, so that the help button shows the whole dialog.
    return panel.parent().Hide();
}

void Choices(Node panel, SettingScreen& screen) {
    // The position in this list is what gets stored as the glasses setting, so reordering entries
    // would change the meaning of saved values.
    std::vector<std::string> glasses{"右蓝左红", "右红左蓝", "右绿左红", "右红左绿"};
    // With a single entry, a larger saved index falls back to 0 when the screen is enabled.
    if (Loading::IsVKDVersion) glasses = {"红蓝眼镜（右蓝）"};
    const Node row = Row(panel, 3, "Glasses", "icons/glasses", "眼镜");
    screen.dropdown_RenderDevice = Choice(row, "Choice", glasses, kControl);
    IconButton(row, "HowTo", "icons/help", {0, 0, 96, 96, anchor::kRight},
               [help = GlassesHelp(screen.node())] { help.Show(); });

    // Each language goes by its own name.
    const Node language = Row(panel, 4, "Language", "icons/globe", "语言").SetActive(!Loading::IsVKDVersion);
    // Filled in even when its row is hidden, because SettingScreen uses this drop-down without
    // checking for it.
    screen.dropdown_lang = Choice(language, "Choice", {}, kControl);
    screen.dropdown_lang->options = {"简体中文"};
    // English must stay at position 1, the index that SettingScreen compares with. Where it is
    // absent, confirming the settings skips the language change.
    if (Loading::IsGlobalVersion) screen.dropdown_lang->options.push_back("English");
}

void Quality(Node panel, SettingScreen& screen) {
    const Node row = Row(panel, 5, "Quality", "icons/star", "画质");
    screen.dropdown_DrawLevel = Choice(row, "Choice", {"高清", "流畅"}, kControl);
    // The second entry is preselected; SettingScreen moves to the first when the stored AtlaType
    // is "High".
    screen.dropdown_DrawLevel->SetValue(1);
}

/// A developer's panel, outside the settings panel at the screen's left edge: the log switch, the log's removal and
/// the server for this run.
void DeveloperPanel(Node root) {
    constexpr float kRow = 100;
    const Node panel = Panel(root, "SettingPanel", {SettingPanel::kClosedX, 0, 470, 660, anchor::kLeft});
    // With the pivot in the centre, the slide positions refer to the panel's middle. At 470 wide,
    // -235 puts its right edge exactly on the screen's left edge, and 240 leaves a margin of 5.
    panel.SetPivot(anchor::kCenter);
    auto& developer = panel.Add<SettingPanel>();
    // A child of the root and not of the panel, so it stays on screen while the panel is slid out.
    developer.buttonOpen = IconButton(
                               root, "OpenSettingPanel", "icons/settings", {20, 0, 100, 100, anchor::kLeft},
                               [&developer] { developer.ButtonOpen(); }, palette::kPurple)
                               .node();
    IconButton(panel, "Close", "icons/close", {-16, -16, 96, 96, anchor::kTopRight},
               [&developer] { developer.ButtonClose(); });

    Label(panel, "Title", "开发者选项", {30, -40, 300, 70, anchor::kTopLeft}, {.size = 36, .align = Align::Left});
    const Node grid = Group(panel, "Grid", {0, -110, 410, 540, anchor::kTop});
    const Node log = Group(grid, "Row6", {0, 0, 410, kRow, anchor::kTop});
    Label(log, "Caption", "日志", {0, 0, 100, 80, anchor::kLeft}, {.size = 34, .align = Align::Left});
    Slider& slider = SliderBar(log, "Slider", {110, 0, 180, 70, anchor::kLeft}, palette::kPurple);
    // The log setting is stored as an integer, so the slider must not rest between two values.
    slider.wholeNumbers = true;
    developer.Log_Slider = slider;
    developer.Log_Text = Label(log, "TextNum", "", {0, 0, 100, 80, anchor::kRight}, {.size = 34});
    TextButton(grid, "CleanLog", "清理日志", {0, -kRow, 360, 96, anchor::kTop}, SettingPanel::ButtonCleanLogClick,
               palette::kOrange);

    auto& servers = grid.Add<ToggleGroup>();
    constexpr const char* kServers[] = {"按域名连接服务器", "按地址连接服务器", "按地址连接服务器（二）"};
    // The toggles lie at -220, -320 and -420, below the log row at 0 and the clean button at -100.
    // The index handed on tells OnServerToggle which one was switched.
    for (int i = 0; i < std::ssize(kServers); ++i) {
        Toggle& toggle =
            CheckBox(grid, "Server" + ToText(i + 1), kServers[i], {0, -kRow * (i + 2.2f), 410, 80, anchor::kTop});
        toggle.group = servers;
        toggle.onValueChanged.Add([i](bool isOn) { SettingPanel::OnServerToggle(i, isOn); });
    }
}

void LegalLinks(Node panel) {
    // The links are built everywhere but active only on Android.
    const Node links = Group(panel, "Legal", {0, 170, 1160, 72, anchor::kBottom}).SetActive(Loading::IsAndroid);
    Link(links, "UserAgreement", "《用户服务协议》", {-360, 0, 340, 80}, AgreeLicense::ShowLicense);
    Link(links, "PrivacyPolicy", "《隐私政策》", {0, 0, 340, 80}, AgreeLicense::ShowPrivacyPolicy);
    Link(links, "ServiceKits", "《SDK目录》", {360, 0, 340, 80}, AgreeLicense::ShowSDK);
}

}  // namespace

// Returns the dialog's outer node, which carries SettingScreen. The screen keeps a reference to
// the music source so that its volume follows the slider.
Node BuildSettings(Node parent, AudioSource& music) {
    const Node panel =
        Dialog(parent, "SettingsPanel", "设置", {1320, 940}, [parent] { parent.Find("SettingsPanel").Hide(); });
    // Hidden before the screen is added; the sections below need the screen to exist.
    auto& screen = panel.parent().Hide().Add<SettingScreen>();
    screen.audio = music;
    Volumes(panel, screen);
    Choices(panel, screen);
    Quality(panel, screen);
    LegalLinks(panel);
    TextButton(
        panel, "Reset", "恢复默认设置", {-260, 54, 420, 112, anchor::kBottom}, [&screen] { screen.OnResetClick(); },
        palette::kOrange);
    TextButton(panel, "Sure", "确定", {260, 54, 420, 112, anchor::kBottom}, [&screen] { screen.OnSureClick(); });
    // Hangs on the outer node, beside the dialog's panel, so it can reach the screen's edge and
    // still vanishes with the settings.
    DeveloperPanel(screen.node());
    return screen.node();
}

}  // namespace orvanta
