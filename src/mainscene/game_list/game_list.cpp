/*
 * Fills the sideways list of games, moves it, and fades the tiles that would be cut. Each list is
 * built once into its slot of tiles_ and afterwards just switched on and off. OnFrame merges held
 * arrows, the gamepad stick and the glide left by a short press into one content position, then
 * refreshes the arrows and the fade from it. Content x is 0 at the start and -Travel() at the far
 * end, and the clamps, the glide and the arrows all depend on that sign.
 */
#include "mainscene/game_list/game_list.h"

#include "core/gamepad/joystick_watcher.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/panels/timer.h"
#include "core/server/bll.h"
#include "core/server/game_param.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "mainscene/game_list/game_tile.h"
#include "mainscene/stage_look.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

bool IsStage(int stage) { return stage >= 0 && stage < kStageCount; }

/// Whether the tile's picture and name plate lie wholly in view and clear of the time card.
bool InClearView(Node tile, const Rect& view) {
    // Tests the two drawn parts, not the tile's own box, so empty space around them may be cut
    // without hiding the tile.
    return std::ranges::all_of(std::initializer_list{tile.Find("btnStar"), tile.Find("btnBlue")}, [&view](Node part) {
        const Rect screen = ScreenRect(part);
        return view.Encloses(screen) && !Timer::Covers(screen);
    });
}

void ShowHeading(Node heading, const char* text, Color color) {
    heading.Get<Image>().color = color;
    heading.Find("Text").Get<Text>().text = Tr(text);
}

}  // namespace

void Lobby2::ShowScences() {
    const int stage = TreatManager::currentStage;
    if (!IsStage(stage)) return;
    ShowHeading(heading, kStageLooks[stage].name, kStageLooks[stage].color);
    ShowSceneList(stage, BLL::ScenesOfStage(stage));
}

void Lobby2::ShowScencesCheck() {
    ShowHeading(heading, "视功能检查", palette::kTeal);
    ShowSceneList(kCheckList, BLL::sceneC);
}

std::vector<Node> Lobby2::CurrentGameList() const {
    const bool checks = Loading::softWareType == SoftwareType::CheckOnly;
    if (!checks && !IsStage(TreatManager::currentStage)) return {};
    // A list that has not been built yet counts as empty, so the per-frame fade may run before the
    // first showing. The result is a copy of the handles, not the stored list.
    return tiles_[checks ? kCheckList : TreatManager::currentStage].value_or(std::vector<Node>{});
}

void Lobby2::ShowSceneList(int list, const std::vector<SceneInfo>& scenes) {
    // Past the last tile, room enough that it scrolls clear of the time card, which would otherwise hide it for good.
    constexpr float kEndMargin = 300, kTimeCardRoom = 280;
    // After the first build `scenes` is ignored, so the tiles keep their random places when the
    // player returns to a stage.
    if (!tiles_[list]) tiles_[list] = BuildTiles(scenes);
    const std::vector<Node>& shown = *tiles_[list];
    // The content holds the tiles of all lists built so far, so those of the other lists must be
    // switched off here.
    for (Node tile : ScrollRect->content.children()) tile.SetActive(std::ranges::count(shown, tile) > 0);
    // The last tile also lies furthest right, because x grows with each tile. With it at 1410 the
    // content becomes 1410 + 300 + 280 = 1990 wide.
    if (!shown.empty()) ScrollRect->content.Size(shown.back().anchoredPosition().x + kEndMargin + kTimeCardRoom, 0);
    FadeCutTiles(1);
}

std::vector<Node> Lobby2::BuildTiles(const std::vector<SceneInfo>& scenes) const {
    // The two rows are drawn a little apart, so that no name plate covers the picture below it.
    constexpr float kRowPivotShift = 0.15f;
    std::vector<Node> tiles;
    for (const SceneInfo& scene : scenes) {
        const int index = static_cast<int>(tiles.size());
        const bool upper = index % 2 == 0;
        Node tile = Node::Instantiate(unitProto, ScrollRect->content);
        // The first tile keeps the template's x, and each later one stands 200 to 300 further on.
        // As the rows alternate, neighbours in one row are 400 to 600 apart, more than a tile's
        // width of 240.
        const float x =
            tiles.empty() ? tile.anchoredPosition().x : tiles.back().anchoredPosition().x + Random().Range(200, 300);
        const float y = upper ? Random().Range(-300, -200) : Random().Range(-600, -500);
        // The upper row gets pivot 0.35 and the lower 0.65. On a tile 300 high that moves each row
        // 45 away from the other, compared with a centred pivot.
        tile.SetPivot({0.5f, 0.5f + (upper ? -kRowPivotShift : kRowPivotShift)}).At(x, y);
        tile.Get<GameUnit>().Present(scene, index);
        tiles.push_back(tile);
    }
    return tiles;
}

void Lobby2::ScrollToStart() const {
    // Remaining momentum would carry the list away from the start again.
    ScrollRect->velocity = {};
    ScrollRect->content.At(0, ScrollRect->content.anchoredPosition().y);
}

float Lobby2::Travel() const {
    // Zero when the content fits the viewport, which pins the list at 0 and hides both arrows.
    // Content of 1990 in a viewport of 1800 leaves 190.
    return std::max(0.f, ScrollRect->content.size().x - ScrollRect->content.parent().size().x);
}

void Lobby2::Press(bool& held) {
    held = true;
    // A new press takes over from a page turn still under way. The position is noted for Release,
    // which measures the distance moved from it.
    glideTo_.reset();
    pressedAt_ = ScrollRect->content.anchoredPosition().x;
}

void Lobby2::Release(bool& held, float sign) {
    // The hold may already have been dropped by ShowArrows or OnDisabled, and then the late
    // release must not turn a page.
    if (!held) return;
    held = false;
    const float x = ScrollRect->content.anchoredPosition().x;
    // The target is counted from where the press began, not from the present position. With a page
    // of 1500, a right press at -200 let go at -500 glides on to -1700, unless the end comes
    // sooner.
    if (std::abs(x - pressedAt_) < Page()) glideTo_ = std::clamp(pressedAt_ + sign * Page(), -Travel(), 0.f);
}

float Lobby2::Page() const {
    constexpr float kOneTile = 300;
    // A viewport of 1800 gives a page of 1500. The lower bound keeps a narrow one moving: 500
    // gives 300, not 200.
    return std::max(kOneTile, ScrollRect->content.parent().size().x - kOneTile);
}

void Lobby2::OnFrame() {
    constexpr float kMoveSpeed = 1500;
    const Vec2 from = ScrollRect->content.anchoredPosition();
    // At 60 frames a second this is 25 units a frame.
    const float step = kMoveSpeed * Time::delta();
    float x = from.x;
    if (isScrollLeft_ || JoystickWatcher::XValue < 0) x = std::min(x + step, 0.f);
    if (isScrollRight_ || JoystickWatcher::XValue > 0) x = std::max(x - step, -Travel());
    if (glideTo_) {
        x = MoveTowards(x, *glideTo_, step);
        // Any movement of the stick cancels the glide, which would otherwise pull the list back
        // towards its target.
        if (x == *glideTo_ || JoystickWatcher::XValue != 0) glideTo_.reset();
    }
    if (x != from.x) ScrollRect->content.At(x, from.y);
    // The arrows and the fade read the content's position, so both come after it has been written.
    ShowArrows();
    constexpr float kFadeSeconds = 0.15f;
    FadeCutTiles(Time::delta() / kFadeSeconds);
}

void Lobby2::FadeCutTiles(float step) const {
    // A little room at the screen's edges, so that no picture touches them.
    constexpr float kMarginShare = 0.01f;
    Rect view = ScreenRect(ScrollRect->content.parent());
    const float margin = view.size.x * kMarginShare;
    view = {view.min + Vec2{margin, 0}, view.size - Vec2{2 * margin, 0}};
    for (Node tile : CurrentGameList()) {
        const bool clear = InClearView(tile, view);
        auto& group = tile.Get<CanvasGroup>();
        // OnFrame's step is the frame's share of 0.15 seconds, about 0.11 at 60 frames a second,
        // so a full fade takes some nine frames.
        group.alpha = MoveTowards(group.alpha, clear ? 1.f : 0.f, step);
        // Switches at once, ahead of the alpha: a tile on its way out can no longer be pressed,
        // though it is still partly visible.
        group.interactable = group.blocksRaycasts = clear;
    }
}

void Lobby2::ShowArrows() {
    constexpr float kEnd = 0.001f;
    const float travel = Travel();
    const float passed = -ScrollRect->content.anchoredPosition().x;
    // The tolerance is a thousandth of the travel: with 5000 to go, an arrow disappears within 5
    // units of its end.
    btnLeft.SetActive(travel > 0 && passed > travel * kEnd);
    btnRight.SetActive(travel > 0 && passed < travel * (1 - kEnd));
    // A hidden arrow may never receive its pointer-up, so the hold is dropped here, or the list
    // would go on scrolling by itself.
    if (!btnLeft.activeSelf()) isScrollLeft_ = false;
    if (!btnRight.activeSelf()) isScrollRight_ = false;
}

void Lobby2::ShowChoicesOfStage() const {
    const auto stage = static_cast<TreatmentType>(TreatManager::currentStage);
    const bool oneEyed = stage == TreatmentType::VisualFineness || stage == TreatmentType::VisualStimulation;
    // The parent is the card that holds the caption and the drop-down, so both appear and vanish
    // together.
    dropdownBLValue->node().parent().SetActive(stage == TreatmentType::FusionVision);
    dropdownEyeValue->node().parent().SetActive(oneEyed);

    // One drop-down serves both stages, and each keeps its own eye.
    if (const auto* project = TreatManager::GetTreatInfoByStage(TreatManager::currentStage); project && oneEyed) {
        const std::string& eye = project->trainEyeType;
        // The numbers follow the order of the options given in layout.cpp: 0 both eyes, 1 right, 2
        // left. OnEyeValueChange maps them back, so all three places must change together.
        dropdownEyeValue->value = eye == eye_rule::kLeft ? 2 : eye == eye_rule::kRight ? 1 : 0;
    }
}

void Lobby2::OnEyeValueChange() const {
    const int choice = dropdownEyeValue->value;
    Log::Info(fmt::format("OnEyeValueChange:{}", choice));
    // Writes into the plan behind the returned pointer. Without a plan for the stage, the choice
    // is just logged.
    if (auto* project = TreatManager::GetTreatInfoByStage(TreatManager::currentStage))
        project->trainEyeType = choice == 2 ? eye_rule::kLeft : choice == 1 ? eye_rule::kRight : eye_rule::kBoth;
}

void Lobby2::OnBLValueChange() const {
    const int choice = dropdownBLValue->value;
    // The drop-down's options are made from the same table, so the choice is its index: 4 gives 1
    // to 3. A choice outside the table leaves the former ratio in place.
    if (choice < 0 || choice >= std::ssize(kVergenceRatios)) return;
    GameParam::bl_SanKai = kVergenceRatios[choice].divergence;
    GameParam::bl_JiHe = kVergenceRatios[choice].convergence;
}

}  // namespace orvanta
