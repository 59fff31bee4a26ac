#include "core/panels/timer.h"

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "engine/anim/tween.h"
#include "engine/render/live_list.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "treatment/scene_manager.h"
#include "treatment/training_clock.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

// Anchored x of the two English cards. The screen's right edge lies at `kEdgeX`.
constexpr float kEdgeX = 1040, kMargin = 14;
/// The long card keeps to two lines, as the Chinese one keeps to one: the project, then the time left.
constexpr float kLongWidth = 540, kLongHeight = 96;
constexpr float kLongShownX = kEdgeX - kMargin - kLongWidth, kLongHiddenX = 1047, kShortShownX = 828,
                kShortHiddenX = 997;
constexpr float kSlideSeconds = 0.2f;
constexpr Color kCardColor = palette::kPaper.WithAlpha(0.92f);
/// The stage's name and the figures stand out in blue. Through colour-filter glasses blue on the light card vanishes
/// for the eye behind the blue glass, so in the stages that are trained with them they take a deep green, which both
/// glasses show dark.
constexpr std::string_view kFigures = "blue", kFiguresThroughGlasses = "#17753A";

std::string_view FigureColour() {
    return IsBinocularStage(TreatManager::currentStage) ? kFiguresThroughGlasses : kFigures;
}

}  // namespace

void Timer::Show() {
    if (instance_) instance_->node().Show();
}

void Timer::Hide() {
    if (instance_) instance_->node().Hide();
}

bool Timer::Covers(const Rect& screen) {
    if (!instance_ || !instance_->node().active()) return false;
    const Node cards[] = {instance_->cn, instance_->imageEN, instance_->imageENPlay};
    return std::ranges::any_of(cards,
                               [&screen](Node card) { return card.active() && ScreenRect(card).Overlaps(screen); });
}

void Timer::OnCreated() {
    instance_ = this;
    node().Hide();
}

void Timer::OnFrame() {
    if (!SceneManager::mainscene_loaded) return;
    const int left = std::max(FloorToInt(TreatManager::UseTime), 0);
    const int minutes = left / 60, seconds = left % 60;
    const std::string project = TreatManager::GetSceneType();

    const bool english = TipsController::IsEnglish();
    cn.SetActive(!english);
    en.SetActive(english);
    const std::string_view colour = FigureColour();
    if (!english) {
        textCN->text =
            fmt::format("<color={0}>{1}</color>剩余训练时间<color={0}>{2:02}</color>分<color={0}>{3:02}</color>秒",
                        colour, project, minutes, seconds);
        return;
    }
    textEN->text = fmt::format(
        "<color={0}>{1}</color>\nRemaining training time <color={0}>{2:02}</color>Min<color={0}>{3:02}</color>Sec",
        colour, project, minutes, seconds);
    textENPlay->text = fmt::format("{:02}:{:02}", minutes, seconds);
    // The long card stands taller than the short one and than the Chinese one, over what a game keeps in that corner.
    const bool brief = FilePath::IsPLAY || LongCardWouldCoverAGame();
    if (brief != brief_) Slide(brief);
}

bool Timer::LongCardWouldCoverAGame() const {
    // The game list keeps its tiles clear of the card by itself.
    if (!SceneManager::game_root) return false;
    const Rect now = ScreenRect(imageEN);
    const float pixelsPerUnit = now.size.x / kLongWidth;
    const Rect shown{now.min + Vec2{(kLongShownX - imageEN.anchoredPosition().x) * pixelsPerUnit, 0}, now.size};
    return std::ranges::any_of(LiveList<Selectable>(), [&shown](const Selectable* control) {
        return control->usable() && ScreenRect(control->node()).Overlaps(shown);
    });
}

void Timer::Slide(bool brief) {
    brief_ = brief;
    Tween::KillAll(imageEN);
    Tween::KillAll(imageENPlay);
    Tween(imageEN).MoveX(brief ? kLongHiddenX : kLongShownX, kSlideSeconds).Unscaled();
    Tween(imageENPlay).Delay(kSlideSeconds).MoveX(brief ? kShortShownX : kShortHiddenX, kSlideSeconds).Unscaled();
}

void TimerTemplate(Node root) {
    using namespace widgets;
    Node canvas = ShellCanvas(root, "Timer", order::kFrame - 1);
    auto& timer = canvas.Add<Timer>();

    timer.cn = Pill(canvas, "cn", {-kMargin, kMargin, 500, 52, anchor::kBottomRight}, kCardColor).node().Hide();
    Picture(timer.cn, "Icon", "icons/clock", {12, 0, 36, 36, anchor::kLeft}, palette::kInk);
    timer.textCN = Label(timer.cn, "Text", "", {18, 0, 430, 46}, {.size = 28});

    timer.en = Group(canvas, "en", {-kEdgeX, kMargin, 0, 0, anchor::kBottomRight}).Hide();
    timer.imageEN =
        Box(timer.en, "Long", {kLongShownX, 0, kLongWidth, kLongHeight, anchor::kBottomLeft}, kCardColor).node();
    timer.textEN = Label(timer.imageEN, "Text", "", {0, 0, kLongWidth - 20, kLongHeight - 12}, {.size = 26});
    timer.imageENPlay = Pill(timer.en, "Short", {kShortHiddenX, 0, 150, 52}, kCardColor).node().SetPivot({-0.32f, 0});
    Picture(timer.imageENPlay, "Icon", "icons/clock", {12, 0, 36, 36, anchor::kLeft}, palette::kInk);
    timer.textENPlay = Label(timer.imageENPlay, "Text", "", {18, 0, 96, 46}, {.size = 28});
    // While the two pass each other, the long card comes over the short one, which lies wholly within it.
    timer.imageEN.MoveToLast().Get<Image>().color = palette::kPaper;
}

}  // namespace orvanta
