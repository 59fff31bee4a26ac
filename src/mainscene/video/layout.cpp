/*
 * Builds the four film scenes, one per VideoMode, and registers them by name. Scene puts the
 * components on the root, then Pictures builds the film's two canvases and Menu the bar of
 * controls. QZVideo is the state they share: the builders store in it the nodes and widgets that
 * it works with, and later steps read them back. The mode and the player must therefore be set
 * before Pictures runs, and the menu node before the card of RotateHint.
 */
#include "core/look/filter_safe.h"
#include "core/look/widgets.h"
#include "core/startup/loading.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "mainscene/video/video_browser.h"
#include "mainscene/video/video_screen.h"
#include "mainscene/video/video_training.h"
#include "stereo/bands.h"
#include "stereo/stereo_object.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kButton = 96, kPictureY = 50;
/// Across the bar's row of controls, from its middle.
constexpr float kRotateHintX = 658;

// Looked up at each call, so a button reaches the trainer that exists when it is pressed, not when
// the scene was built.
MoveManager& Trainer() { return *QZController::Instance->move; }

/// Shows the contrast; its buttons are only for a patient with an eye to train.
class Simultaneousplayer : public Component {
public:
    Ref<Text> textAlpha;
    Node buttons;

private:
    void OnStarted() override { buttons.SetActive(AlphaManager::IsTrained()); }
    // Read afresh in each frame, so the two buttons need not tell the label about a change.
    void OnFrame() override { textAlpha->text = AlphaManager::OutputString(); }
};

// The x is the distance from the middle of the parent row. The action may be empty, for callers
// that attach pointer events to the button instead.
Button& Round(Node parent, const char* name, const char* icon, float x, Action action, Color color = palette::kBlue) {
    Button& button = IconButton(parent, name, icon, {x, 0, kButton, kButton}, std::move(action));
    FilterSafe(button.node(), color);
    return button;
}

/// The worded buttons of a row share one text size, which the longest English word fits.
Button& Worded(Node parent, const char* name, const char* text, float x, Action action = {}) {
    // Buttons in a row of these stand 170 apart (-255, -85, 85, 255), so a width of 166 leaves a
    // gap of 4. A wider button would overlap its neighbour.
    constexpr float kWidth = 166, kTextSize = 26;
    Button& button = TextButton(parent, name, text, {x, 0, kWidth, kButton}, std::move(action));
    button.node().Find("Text").Get<Text>().fontSize = kTextSize;
    FilterSafe(button.node(), palette::kTeal);
    return button;
}

// Acts on press and on release rather than on a click, so callers leave the button's own action
// empty. Both actions are copied into the handlers, because they must outlive this call.
void WhileHeld(Button& button, Action down, Action up) {
    auto& events = button.node().Add<PointerEvents>();
    events.onDown.Add([down](const PointerEvent&) { down(); });
    events.onUp.Add([up](const PointerEvent&) { up(); });
}

// A plain coloured layer. It takes no raycasts, so it cannot catch presses meant for something
// else.
Node Fill(Node canvas, const char* name, Color color) {
    const Node node = Group(canvas, name);
    node.Add<Image>(nullptr, color).raycastTarget = false;
    return node;
}

// Takes the texture from the player at once, so video.player must be set already. Both film
// pictures use that one texture, so the 2D and the 3D canvas show the same playback.
RawImage& Film(Node canvas, const QZVideo& video) {
    auto& picture = canvas.Child("Film").At(0, kPictureY).Add<RawImage>();
    picture.texture = video.player->texture();
    picture.raycastTarget = false;
    return picture;
}

// Builds the backgrounds first and the film last on each canvas. What is stored in video lets
// QZVideo switch canvases and backgrounds later.
void Pictures(Node root, QZVideo& video) {
    const VideoMode mode = video.curr_model;
    const Node canvas = video.Canvas2DVideo = ScreenCanvas(root, "Canvas2DVideo");
    if (mode == VideoMode::Simultaneous) Fill(canvas, "Dark", colors::kBlack);
    video.imageBGWhite = Fill(canvas, "Plain", colors::kWhite).SetLayer(layers::kCanvas2d);
    video.imageBG = Backdrop(canvas, "night").node();
    video.imageBG.Add<SteroUI>().steroObjectType = SteroObjectType::Background;
    if (mode == VideoMode::Stimulation) {
        // The area is 1344 by 1008, a ratio of 4:3.
        auto& bands = Group(canvas, "Bands", {0, 0, 1920 * 0.7f, 1920 * 0.525f}).With<Image>().Add<CanvasOverLayBand>();
        bands.patterns = MakeBandMaterials(BandUse::Underlay);
        // Without its first pattern the list starts at what was the second one, so indices into it
        // are one lower than in the full set. The set must not be empty here.
        bands.patterns.erase(bands.patterns.begin());
    }
    video.rawImage = Film(canvas, video);
    // Only the film on the 2D canvas gets this component, and only in these two modes; the film on
    // the 3D canvas goes without it.
    if (mode == VideoMode::Fusion || mode == VideoMode::Stereopsis) video.rawImage->node().Add<SteroUI>();

    // Starts hidden, so a scene opens with the 2D canvas.
    video.Canvas3DVideo = ScreenCanvas(root, "Canvas3DVideo").Hide();
    Fill(video.Canvas3DVideo, "Dark", colors::kBlack);
    video.imageBG3D = Backdrop(video.Canvas3DVideo, "night").node();
    video.rawImage3D = Film(video.Canvas3DVideo, video);
}

// The positions count from a group 40 left of the bar's middle. The rightmost button, at 255 and
// 166 wide, thus ends at 298 in the bar, just short of the loudspeaker's edge at 304.
void ModeControls(Node row, QZVideo& video) {
    switch (video.curr_model) {
        case VideoMode::Simultaneous: {
            auto& panel = row.Add<Simultaneousplayer>();
            panel.textAlpha =
                Label(row, "Contrast", "", {-110, 0, 440, kButton}, {.size = 32, .color = palette::kWhite});
            panel.buttons = Group(row, "Buttons");
            Round(panel.buttons, "Fainter", "icons/down", 170, AlphaManager::DownAlpha, palette::kTeal);
            Round(panel.buttons, "Stronger", "icons/up", 276, AlphaManager::UpAlpha, palette::kTeal);
            break;
        }
        case VideoMode::Fusion:
            Worded(row, "Auto", "自动", -255, [] { Trainer().ButtonAuto(); });
            Worded(row, "Reset", "复位", -85, [] { Trainer().ButtonReset(); });
            WhileHeld(
                Worded(row, "Diverge", "散开", 85), [] { Trainer().BtnSanKaiDown(); }, [] { Trainer().BtnSanKaiUp(); });
            WhileHeld(
                Worded(row, "Converge", "集合", 255), [] { Trainer().BtnJiHeDown(); }, [] { Trainer().BtnJiHeUp(); });
            break;
        case VideoMode::Stereopsis:
            Worded(row, "Views", "2D/3D", -85, [&video] { video.OnVideoTypeClick(); });
            Worded(row, "Background", "背景", 85, [&video] { video.OnShowHideBGClick(); });
            break;
        case VideoMode::Stimulation: break;
    }
}

/// While the pointer rests on the hint, or a finger on it, a card says how to hold the tablet for both eyes.
void RotateHint(Node row, QZVideo& video) {
    if (video.curr_model == VideoMode::Stimulation) return;  // that film is watched with one eye
    auto& events = Round(row, "Rotate", "rotate", kRotateHintX, {}, palette::kPurple).node().Add<PointerEvents>();
    events.onEnter.Add([&video](const PointerEvent&) { video.OnRotateTipEnter(); });
    events.onExit.Add([&video](const PointerEvent&) { video.OnRotateTipLeave(); });
    // The card hangs from the menu, not from the row, to stand 14 above the bar. It is shifted 200
    // to the left because, centred on the button, it would reach 658 + 320 = 978, past the menu's
    // half width of 940; now it ends at 778.
    video.rotateTip =
        Card(video.menu, "RotateTip",
             {kRotateHintX - 200, kMenuBarBottom + kMenuBarHeight + 14, 640, 150, anchor::kBottom}, palette::kPaper)
            .node()
            .Hide();
    Label(video.rotateTip, "Text", "请把平板摆正，不要转斜，头也放正：两只眼睛的画面才能对齐。", {0, 0, 580, 120},
          {.size = 30});
}

// Sets video.menu first, since RotateHint needs it at the end. The sizer is taken by reference and
// must live as long as the buttons do.
void Menu(Node canvas, QZVideo& video, MaterialSetter& sizer) {
    video.menu = Group(canvas, "Menu", {0, 0, 1880, 0, anchor::kBottom});
    const Node bar = Box(video.menu, "Bar", {0, kMenuBarBottom, 1880, kMenuBarHeight, anchor::kBottom},
                         palette::kNight.WithAlpha(0.85f))
                         .node();
    // Spans -910 to 570, which leaves 20 before the time label that begins at 590.
    video.sliderProgress = SliderBar(bar, "Progress", {-170, 54, 1480, 56});
    video.sliderProgress->onValueChanged.Add([&video](float share) { video.OnSliderProgressValueChanged(share); });
    video.textPlayTime =
        Label(bar, "Time", "00:00:00/00:00:00", {750, 54, 320, 56}, {.size = 30, .color = palette::kWhite});

    const Node row = Group(bar, "Controls", {0, -32, 0, 0});
    // Play and Pause share one place, so just one of them should be visible at a time; video keeps
    // both for that.
    video.btnToggleStart = Round(
        row, "Play", "icons/play", -870, [&video] { video.OnBtnToStart(); }, palette::kGreen);
    video.btnToggleStop = Round(
        row, "Pause", "icons/pause", -870, [&video] { video.OnBtnToPause(); }, palette::kOrange);
    Round(row, "Stop", "icons/stop", -764, [&video] { video.OnBtnStopClick(); });
    // The browser is added after the menu, so it is read through video on the press and not
    // captured here.
    Round(row, "Open", "icons/film", -658, [&video] { video.browser->OpenSelectPanel(); });
    // The direction also gives the place: -499 - 53 = -552 and -499 + 53 = -446, which keeps the
    // 106 between neighbours that the other round buttons have.
    for (const int way : {-1, 1}) {
        Button& button =
            Round(row, way < 0 ? "Smaller" : "Bigger", way < 0 ? "icons/minus" : "icons/plus", -499 + 53.f * way, {});
        // The size changes for as long as the button is held; a direction of 0 on release ends it.
        WhileHeld(
            button, [&sizer, way] { sizer.direction = way; }, [&sizer] { sizer.direction = 0; });
    }
    ModeControls(Group(row, "Mode", {-40, 0, 0, 0}), video);

    Picture(row, "Loudspeaker", "icons/sound_on", {330, 0, 52, 52});
    auto& volume = Group(row, "Volume").Add<VideoController>();
    volume.slider_sound = SliderBar(volume.node(), "Slider", {480, 0, 220, kButton}, palette::kTeal);
    volume.videoPlayer = video.player;
    RotateHint(row, video);
    Round(row, "Project", "icons/grid", 764, VideoScreen::StartTrain).node().SetActive(Loading::IsWindows);
    Round(row, "Advice", "icons/help", 870, FrameActions::OpenHelpTips, palette::kGreen);
}

// The mode is a template argument so that each scene has a function of its own that takes just the
// root, as the table below needs.
template <VideoMode mode>
void Scene(Node root) {
    auto& video = root.With<VideoScreen>(mode).Add<QZVideo>();
    video.curr_model = mode;
    video.player = root.Add<VideoPlayer>();
    Pictures(root, video);
    auto& sizer = root.Add<MaterialSetter>();
    // Both pictures go to the one sizer, so that the film keeps its size when the canvas changes.
    sizer.pictures = {video.rawImage, video.rawImage3D};

    const Node canvas = ScreenCanvas(root, "Controls", 10);
    Menu(canvas, video, sizer);
    video.browser = VideoBrowser::Add(canvas, video);
}

// Being at namespace scope, the entries are constructed during static initialisation, with no call
// from elsewhere.
const RegisterScene kScenes[] = {{"video_simultaneous", Scene<VideoMode::Simultaneous>},
                                 {"video_fusion", Scene<VideoMode::Fusion>},
                                 {"video_stereopsis", Scene<VideoMode::Stereopsis>},
                                 {"video_stimulation", Scene<VideoMode::Stimulation>}};

}  // namespace
}  // namespace orvanta
