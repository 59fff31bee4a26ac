/*
 * Runs a round of leaping fish. On each tick of the level's clock LevelManager launches fish from
 * its templates. A fish follows its tweened path until the path ends or a press takes it, and its
 * release hands position and sprite to LevelManager, which tests them against the boat and passes
 * the sprite to the nearest bucket, whose AddFish adds the score. The classes reach the game
 * through LevelManager::Instance, so they check it for null. IsPause and IsGameOver stop both the
 * clock and the catches.
 */
#include "fish_game.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/view_watcher.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"

namespace orvanta::leaping_fish {
namespace {

// Prefers the stereo controller's current camera to the main one. With the ray's origin at z -10
// and a z direction of 0.5, the plane z = 0 is met at 20 along. A ray parallel to the plane yields
// its own origin, and without a camera the pixel coordinates are returned unconverted.
Vec3 WorldPoint(Vec2 screen, float z) {
    const Camera* camera = SteroController::CurrentCamera ? &*SteroController::CurrentCamera : Camera::Main();
    if (!camera) return {screen, z};
    const Ray ray = camera->ScreenRay(screen);
    // Where the line of sight meets the plane of that depth.
    const float along = std::abs(ray.direction.z) > 1e-6f ? (z - ray.origin.z) / ray.direction.z : 0;
    return {Vec2{ray.At(along)}, z};
}

}  // namespace

void Cursur::OnStarted() { ViewUICursur->sprite = UpMouse; }

void Cursur::OnFrame() {
    // While stopped it leaves the system's cursor alone, so whoever clears start sets
    // cursorVisible as well.
    if (!start) return;
    const InputState& input = Input();
    const Vec2 pointer = input.pointer();
    // On a screen 1080 high the band begins above y = 880. Returning here leaves the hand where it
    // last was.
    if (pointer.y > static_cast<float>(Screen::height) - kTopBand) {
        Screen::cursorVisible = true;
        return;
    }
    Screen::cursorVisible = false;
    node().SetPosition(WorldPoint(pointer, -1));
    if (input.PointerDown()) ViewUICursur->sprite = DownMouse;
    if (input.PointerUp()) ViewUICursur->sprite = UpMouse;
}

void ShuiHua::OnStarted() {
    constexpr float kSeconds = 1;
    node().SetScale(0.7f);
    Tween(node()).Scale(1.2f, kSeconds).With(Ease::OutQuad).And().Fade(0, kSeconds).With(Ease::InQuad);
    node().Destroy(kSeconds);
}

void YuTarget::OnCreated() {
    node().GetOrAdd<ViewWatcher>().onLeftView.Add(*this, [this] { LeftView(); });
}

// The fish stays at scale 0 until OnTweenStart, so a delayed one is not seen waiting. A leap to
// the right from (1, -3) ends at (5, -3); one to the left mirrors the sprite.
void YuTarget::Active(Vec2 start, float delay, float height, int resolution) {
    IsRun = true;
    node().Show().SetLocalPosition(Vec3{start, 0}).SetLocalRotation(Quat{1, 0, 0, 0}).SetScale(0);
    const bool left = Random().Range(0, 100) < 50;
    spriteRenderer->flipX = left;
    const Vec2 end = start + Vec2{left ? -kSideways : kSideways, 0};
    tweener = Tween(node());
    if (delay > 0) tweener = tweener.Delay(delay);
    tweener = tweener.Path(GetBezier(start, end, height, resolution), kJumpSeconds)
                  .With(Ease::Linear)
                  .OnStart([this] { OnTweenStart(); })
                  .OnComplete([this] { OnTweenComplete(); });
}

void YuTarget::OnTweenStart() {
    node().SetScale(1);
    Splash();
}

void YuTarget::OnTweenComplete() {
    IsRun = false;
    node().Hide();
    Splash();
    node().Destroy();
}

// The splash is a child of the fish's parent, not of the fish, so it outlives the fish that
// OnTweenComplete destroys right after.
void YuTarget::Splash() const {
    const Node splash = Node::Instantiate(shuihuaTem, node().parent());
    splash.SetPosition(node().position());
}

// A fish that was not taken keeps its tween, and OnTweenComplete destroys it later.
void YuTarget::LeftView() {
    node().Hide();
    IsRun = false;
    // Taken and dragged out of sight, it has no jump left to end it.
    if (held_) node().Destroy();
}

Vec3 YuTarget::PointerPoint(Vec2 screen) const { return WorldPoint(screen, node().position().z); }

void YuTarget::OnPointerDown(const PointerEvent&) {
    const LevelManager* game = LevelManager::Instance;
    // Under the level's panel and after the end, the fish are out of reach.
    if (!game || !game->catching() || held_) return;
    held_ = true;
    spriteRenderer->sortingOrder = kHeldOrder;
    // The path must stop here, or it would go on moving the node that OnFrame now sets to the
    // pointer.
    tweener.Kill();
    m_animPlayer->SetEnabled(true);
    m_animPlayer->Play(ZhengZha);
}

void YuTarget::OnFrame() {
    // The end of the game stops jumps in mid-air; a level's panel does not, since it sets IsPause
    // alone.
    if (LevelManager::Instance && LevelManager::Instance->IsGameOver) tweener.Kill();
    if (held_) node().SetPosition(PointerPoint(Input().pointer()));
}

void YuTarget::OnPointerUp(const PointerEvent& event) {
    // A press that was refused leaves held_ false, so its release does nothing here and the fish's
    // jump continues.
    if (!std::exchange(held_, false)) return;
    node().SetPosition(PointerPoint(event.position));
    IsRun = false;
    node().Hide();
    m_animPlayer->SetEnabled(false);
    // The fish is destroyed whether or not it was caught; LevelManager alone decides if it counts.
    if (LevelManager::Instance) LevelManager::Instance->OnmouseUpFish(node().position(), spriteRenderer->sprite);
    node().Destroy();
}

void ShuiTong::OnStarted() { targetOring = target.localPosition(); }

void ShuiTong::AddFish(Asset<Sprite> sprite) {
    target.SetLocalPosition(targetOring);
    if (LevelManager::Instance) LevelManager::Instance->AddScore();
    // A second catch may come within the second of the first drop. Killing that drop before the
    // picture is shown keeps its closing call from hiding the new fish.
    fullFish.Kill();
    sp->sprite = std::move(sprite);
    target.Show();
    fullFish = Tween(target).MoveLocal({0, 0, 0}, 1).Call([this] { target.Hide(); });
}

void LevelManager::OnCreated() { Instance = this; }

void LevelManager::OnDestroyed() {
    // Clears the pointer only if it is still this manager's, so a successor that has already
    // registered stays.
    if (Instance == this) Instance = nullptr;
    Screen::cursorVisible = true;
}

void LevelManager::OnStarted() {
    armNum = 5;
    armNumText->text = std::to_string(armNum);
    play_.Begin(node(), canvas);
    play_.Show(kit::Slot::Time, "0");
    play_.SetTarget(armNum);
    canvas->SetPlaneDistance(kPlaneDistance);
    // The frame's panel needs the system's pointer.
    play_.onOver.Add([this] {
        bgm->Stop();
        cursur->start = false;
        Screen::cursorVisible = true;
    });
    Level = 1;
    Screen::cursorVisible = false;
    cursur->start = true;
    ShowScore();
    for (int fish = clock.FishAtStart(); fish > 0; --fish) GetYuTarget();
}

void LevelManager::OnFrame() {
    sound->volume = FrameActions::sound_sound();
    bgm->volume = FrameActions::sound_music();
    // The clock is not advanced while paused or over, and what follows runs once a tick rather
    // than once a frame.
    if (IsGameOver || IsPause || !clock.Advance(Time::delta())) return;
    if (clock.over()) {
        clock.SubTime = 0;
        IsGameOver = true;
        SubTimeUIText->text = "0";
        play_.Show(kit::Slot::Time, "0");
        return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    }
    SubTimeUIText->text = std::to_string(clock.SubTime);
    play_.Show(kit::Slot::Time, std::to_string(clock.SubTime));
    for (int fish = clock.FishAtTick(); fish > 0; --fish) GetYuTarget();
}

// The fish is recorded in parabolas, which the bot searches; entries are not removed when fish
// die.
void LevelManager::GetYuTarget() {
    const Vec2 start{Random().Range(kLeftmost, kRightmost), Random().Range(kLowest, kHighest)};
    const Node fish = Node::Instantiate(templates[Random().Index(templates)], node());
    auto& target = fish.Get<YuTarget>();
    target.Active(start, 0, kJumpHeight, kPathPoints);
    parabolas.push_back(target);
}

Boat LevelManager::boat() const { return {chuanHeight.position().y, chuanLeft.position().x, chuanRight.position().x}; }

void LevelManager::OnmouseUpFish(Vec3 target, Asset<Sprite> sprite) {
    // Asks catching() again because the level may have ended after the fish was taken.
    if (catching() && boat().Takes(Vec2{target})) {
        std::vector<Vec3> buckets;
        for (const Ref<ShuiTong>& bucket : shuitongs) buckets.push_back(bucket->node().position());
        const int nearest = NearestBucket(buckets, target);
        SelectTong = shuitongs[nearest];
        // Holds the distance just while AddFish runs; it is -1 again on return.
        YuTongDistance = glm::distance(buckets[nearest], target);
        SelectTong->AddFish(std::move(sprite));
    }
    YuTongDistance = -1;
}

// curScore runs through the whole game, while addScore counts this level's catches and decides
// when it is won.
void LevelManager::AddScore() {
    ++curScore;
    ++addScore;
    txtScore->text = std::to_string(curScore);
    ShowScore();
    sound->PlayOneShot(clickSOund);
    if (addScore >= LevelGoal(Level)) ShowNext();
    play_.SetScore(curScore);
}

void LevelManager::ShowScore() { txtScoreNextLevel->text = Tr("分数：{0}", curScore); }

void LevelManager::ShowNext() {
    IsPause = true;
    cursur->start = false;
    play_.LevelWon([this] { RNext(); }, "下一关", "你真棒！");
    // The shown target is cumulative, like curScore: 5 becomes 15 after level 1. It needs this
    // level's addScore, which RNext clears later.
    armNum = NextTarget(armNum, addScore);
    armNumText->text = std::to_string(armNum);
    play_.SetTarget(armNum);
    Screen::cursorVisible = true;
}

// Raising Level raises the goal by five, and the full minute is restored. curScore is kept.
void LevelManager::RNext() {
    IsPause = false;
    ++Level;
    cursur->start = true;
    IsGameOver = false;
    clock.SubTime = LevelClock::kSeconds;
    clock.AllTime = LevelClock::kSeconds;
    addScore = 0;
    Screen::cursorVisible = false;
}

}  // namespace orvanta::leaping_fish
