/*
 * Runs the play: LevelManager keeps a pool of butterflies, shows as many as a level asks for and
 * counts the catches against a clock. GetTarget hands a butterfly its manager before Init, whose
 * tap handler reports back through AddScore; the last catch needed, or the clock reaching 0, leads
 * to ShowOverPanel. A won level goes on through OnNextLevelButtonClick to StartLevelMove, which
 * resets the counts and lifts the pause.
 */
#include "butterfly_game.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace orvanta::butterfly_catch {
namespace {

// Without a current camera the point comes back unchanged, still in pixels.
Vec2 ToWorld(Vec2 screen) {
    const Ref<Camera>& camera = SteroController::CurrentCamera;
    return camera ? Vec2(camera->ScreenToWorld({screen, 0})) : screen;
}

}  // namespace

void HdTarget::Init() {
    node().SetPosition(Vec3{LevelManager::GetRandomPos(), node().position().z});
    node().Show();
    TargetPos = LevelManager::GetRandomPos();
    auto& button = node().Get<Button>();
    // A pooled butterfly comes through here again at later levels; a handler left over would count
    // one tap twice.
    button.onClick.Clear();
    button.onClick.Add([this] {
        Hide();
        kit::PlayEffect(KillSound);
        manager->AddScore(*this);
    });
}

void HdTarget::Hide() {
    node().Get<Button>().onClick.Clear();
    node().Hide();
}

void HdTarget::OnEnabled() { Start(HuDieAnim()); }

Routine HdTarget::HuDieAnim() {
    auto& image = node().Get<Image>();
    for (int cell = kFirstWingCell;; cell = (cell + 1) % kWingOffsets.size()) {
        image.sprite = CellSprite(sheet, kWingOffsets[cell]);
        co_await Seconds(kWingSeconds);
    }
}

void HdTarget::OnFixedStep() {
    const Vec3 at = node().position();
    const Flight flight = Flight::Step(Vec2(at), TargetPos, Time::delta());
    if (flight.arrived) {
        // Arriving uses up this step; the flight to the new point starts with the next one.
        TargetPos = LevelManager::GetRandomPos();
        return;
    }
    node().SetPosition(Vec3{flight.position, at.z});
    // Heads first: its up axis turns toward the rest of the way.
    const Vec2 rest = TargetPos - flight.position;
    // atan2 measures from the x axis but the head points up, hence the 90 degrees less: a way
    // straight up gives 90 - 90 = 0, one to the right 0 - 90 = -90. A step that lands on the
    // target leaves no direction, so the angle is 0.
    const float angle = glm::length(rest) < 0.00001f ? 0 : glm::degrees(std::atan2(rest.y, rest.x)) - 90;
    node().SetEuler({0, 0, angle});
}

Vec2 LevelManager::GetRandomPos() {
    constexpr int kMargin = 50;
    const int x = Random().Range(kMargin, Screen::width - kMargin);
    const int y = Random().Range(kMargin, Screen::height - kMargin);
    return ToWorld({x, y});
}

void LevelManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { BgmPlayer->Stop(); });
    play_.Show(kit::Slot::Time, "0");
    play_.SetLevel(1);
    StartLevelMove();
}

void LevelManager::StartLevelMove() {
    // The level tables hold kLevels entries, so a higher LevelNum must not reach the lookups
    // below.
    if (LevelNum >= kLevels) return;
    Score = 0;
    GameIsPause = false;
    HudScore->text = "0";
    HudTime->text = "0s";
    UseTime = 0;
    m_NowKillNum = 0;
    Duration = kLevelLimitTime[LevelNum];
    NeedKillNum = kKillTargets[LevelNum];
    GetTarget(NeedKillNum);
    m_IsStartLevelMove = true;
}

void LevelManager::GetTarget(int createNum) {
    // The pool grows and is reused: going from 10 butterflies to 12 makes two new ones.
    while (static_cast<int>(m_IdleHdTarget.size()) < createNum) {
        const Node made = Node::Instantiate(HdTemplates[DrawTemplate(Random())], Content);
        auto& target = made.Get<HdTarget>();
        target.manager = *this;
        m_IdleHdTarget.push_back(target);
    }
    for (const Ref<HdTarget>& target : m_IdleHdTarget) target->Hide();
    for (int i = 0; i < createNum; ++i) m_IdleHdTarget[i]->Init();
}

std::vector<Ref<HdTarget>> LevelManager::shown() const {
    std::vector<Ref<HdTarget>> found;
    for (const Ref<HdTarget>& target : m_IdleHdTarget)
        if (target->node().active()) found.push_back(target);
    return found;
}

void LevelManager::AddScore(HdTarget&) {
    ++Score;
    // Score is a float; the cast makes the text "3" and not "3.000000".
    const int caught = static_cast<int>(Score);
    HudScore->text = std::to_string(caught);
    play_.SetScore(caught);
    if (++m_NowKillNum >= NeedKillNum) ShowOverPanel(false);
}

void LevelManager::ShowOverPanel(bool IsGameOver) {
    if (IsGameOver) {
        play_.GameOver(kit::Outcome::Lost, "游戏结束");
        kit::PlayEffect(OverSound);
        isOver = true;
        m_IsStartLevelMove = false;
        return;
    }
    if (LevelNum + 1 >= kLevels) return play_.GameOver(kit::Outcome::Won, "游戏结束");
    // Stops the clock until StartLevelMove clears it for the next level.
    GameIsPause = true;
    play_.LevelWon([this] { OnNextLevelButtonClick(); }, "下一关", "你真棒！");
}

void LevelManager::OnNextLevelButtonClick() {
    ++LevelNum;
    play_.SetLevel(LevelNum + 1);
    StartLevelMove();
}

void LevelManager::OnFixedStep() {
    // Set before the early return, so a changed volume is heard during a pause too.
    BgmPlayer->volume = Edata::VolBGM();
    if (!m_IsStartLevelMove || GameIsPause || isOver) return;
    UseTime += Time::delta();
    const int remaining = Remaining(Duration, UseTime);
    HudTime->text = std::to_string(remaining) + "s";
    play_.Show(kit::Slot::Time, std::to_string(remaining));
    if (remaining <= 0) ShowOverPanel(true);
}

void BuHuDieWangDou::OnFrame() {
    const Vec3 at = node().position();
    node().SetPosition(Vec3{ToWorld(Input().pointer()), at.z});
    if (!Input().PointerDown()) return;
    // A swing of the net.
    Tween::KillAll(node());
    // A swing stopped halfway may leave the net tilted, so the new one starts from level.
    node().SetLocalEuler({});
    Tween(node()).Rotate({0, 0, 35}, 0.08f).Rotate({0, 0, 0}, 0.14f);
}

}  // namespace orvanta::butterfly_catch
