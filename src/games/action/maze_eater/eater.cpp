/*
 * Moves the eater through the maze in grid steps and handles eating, on-screen steering and the
 * level's end. The keys and the stick write one shared direction, which the physics step reads
 * once the eater has arrived at dest. OnFrame reports through EATER_CANMOVE whether that way is
 * open, and the stick then falls back on its second choice if it is not.
 */
#include "eater.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

#include "maze_eater.h"

namespace orvanta::maze_eater {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

}  // namespace

// The eater

void MazeEaterEaterMove::OnCreated() {
    // Starting at its own place, the eater counts as arrived in the first step and does not glide
    // toward an unset dest. The held direction is static and outlives the eater, so it is cleared
    // here.
    dest = Flat(node());
    m_EaterMoveState = kMoveNone;
}

void MazeEaterEaterMove::ChangeState(int state) {
    m_eaterState = state;
    if (state == Eater_Normal) sprite->color = kWhite;
    if (state == Eater_Invicible) {
        invincible.Add();
        sprite->color = kRed;
    }
    if (state == Eater_Hurt) Start(Hurt());
}

bool MazeEaterEaterMove::valid(Vec2 direction) const {
    const Vec2 at = Flat(node());
    for (const Vec2& offset : ProbeOffsets(direction, rate1, rate2, rate3)) {
        const auto hit = Physics2D::LinecastFromInside(at + offset, at);
        if (hit && hit->node.name() == "map") return false;
    }
    return true;
}

void MazeEaterEaterMove::OnFixedStep() {
    if (Halted()) return;
    // At the default speed this is 0.4 × 1.25 = 0.5, one whole grid step per physics step; a
    // slower eater needs several.
    Vec2 at = StepToward(Flat(node()), dest, speed * 1.25f);
    node().SetPosition(Vec3{at, 0});
    // A new direction is taken only on arrival, which keeps the eater on the grid. The limit is on
    // the squared distance, so it means 1e-5 units.
    if (glm::dot(at - dest, at - dest) < 1e-10f) {
        const auto tryStep = [&](int code) {
            if (code != kMoveNone && valid(DirectionOf(code))) dest = at + DirectionOf(code) * kStep;
        };
        // Each open direction overwrites dest, so the last one wins: with Up and Left both held
        // and open, the eater goes left. A blocked one leaves the earlier choice.
        tryStep(m_EaterMoveState);
        if (Input().KeyHeld(Key::Up)) tryStep(kMoveUp);
        if (Input().KeyHeld(Key::Right)) tryStep(kMoveRight);
        if (Input().KeyHeld(Key::Down)) tryStep(kMoveDown);
        if (Input().KeyHeld(Key::Left)) tryStep(kMoveLeft);
    }
    animator->SetNumber("DirX", dest.x - at.x);
    animator->SetNumber("DirY", dest.y - at.y);
}

void MazeEaterEaterMove::OnFrame() {
    if (m_eaterState == Eater_Invicible) {
        if (invincible.Tick(Time::delta())) sprite->color = sprite->color == kRed ? kWhite : kRed;
        if (invincible.over()) {
            invincible.left = 0;
            ChangeState(Eater_Normal);
        }
    }
    if (m_EaterMoveState != kMoveNone) EATER_CANMOVE = valid(DirectionOf(m_EaterMoveState));
}

Routine MazeEaterEaterMove::Hurt() {
    Color color = sprite->color;
    for (const float alpha : {0.f, 1.f, 0.f, 1.f, 0.f}) {
        color.a = alpha;
        sprite->color = color;
        co_await Seconds(0.2f);
    }
    color.a = 1;
    sprite->color = color;
    ChangeState(Eater_Normal);
}

void MazeEaterDirPos::OnFrame() {
    const Animator* animator = node().TryGet<Animator>();
    if (!animator || !m_dirPos) return;
    const Vec2 at = Flat(node());
    // A state with none of these names leaves the point where it was. For an eater at (3, 4)
    // facing right with distance 7 it goes to (10, 4); walls are not looked at.
    const std::string_view state = animator->state();
    if (state == "eater_right") m_dirPos.SetPosition(Vec3{at.x + m_distance, at.y, 0});
    if (state == "eater_left") m_dirPos.SetPosition(Vec3{at.x - m_distance, at.y, 0});
    if (state == "eater_up") m_dirPos.SetPosition(Vec3{at.x, at.y + m_distance, 0});
    if (state == "eater_down") m_dirPos.SetPosition(Vec3{at.x, at.y - m_distance, 0});
}

// Dots

void MazeEaterEaterDot::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "eater" || !Manager()) return;
    Manager()->AddScore(1);
    Host()->PlayChidou();
    Manager()->EatDot();
    node().Destroy();
}

void MazeEaterSuperDot::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "eater" || !Manager()) return;
    Manager()->AddScore(10);
    m_eater->ChangeState(MazeEaterEaterMove::Eater_Invicible);
    node().Hide();
    Host()->PlayChixingxing();
}

// Steering

void MazeEaterDirectionKey::Press() {
    // Indexed by m_direction, so the order must stay that of m_up = 0 to m_right = 3.
    static constexpr int kCodes[] = {kMoveUp, kMoveDown, kMoveLeft, kMoveRight};
    if (m_direction >= 0 && m_direction < 4) MazeEaterEaterMove::m_EaterMoveState = kCodes[m_direction];
}

void MazeEaterUIjoysticks::OnStarted() {
    node().SetLocalPosition(initPosition);
    r = glm::distance(Vec2(node().localPosition()), Vec2(border.localPosition()));
    Start(Steer());
}

void MazeEaterUIjoysticks::OnDragIng(Vec2 screenPoint) {
    const Vec2 rest(initPosition), pointer = ScreenToLocal(node().parent(), screenPoint);
    const Vec2 way = pointer - rest;
    const float length = glm::length(way);
    Vec2 at = pointer;
    // A way of almost no length cannot be divided by, so the knob rests. Beyond r it is pulled
    // back to the rim: with r = 50, a way of (60, 80) becomes (30, 40).
    if (length < 1e-5f)
        at = rest;
    else if (length >= r)
        at = rest + way / length * r;
    node().SetLocalPosition(Vec3{at, initPosition.z});
    m_isDrag = true;
}

void MazeEaterUIjoysticks::OnDragEnd() {
    node().SetLocalPosition(initPosition);
    m_isDrag = false;
    MazeEaterEaterMove::m_EaterMoveState = kMoveNone;
}

Routine MazeEaterUIjoysticks::Steer() {
    for (;;) {
        if (!m_isDrag) {
            co_await NextFixedStep();
            continue;
        }
        const StickChoice choice = StickDirections(Vec2(node().localPosition()) - Vec2(initPosition));
        MazeEaterEaterMove::m_EaterMoveState = choice.primary;
        co_await NextFixedStep();
        // The drag may have ended during the wait, and then writing the second choice would undo
        // the kMoveNone set by OnDragEnd.
        if (!MazeEaterEaterMove::EATER_CANMOVE && m_isDrag) {
            MazeEaterEaterMove::m_EaterMoveState = choice.secondary;
            co_await NextFixedStep();
        }
    }
}

// The level's end

void MazeEaterWinCondiction::OnEnabled() {
    Instant = this;
    m_isWin = false;
}

void MazeEaterWinCondiction::OnDestroyed() {
    if (Instant == this) Instant = nullptr;
}

void MazeEaterWinCondiction::OnFrame() {
    if (m_isWin || World::FindWithTag("Dot")) return;
    m_isWin = true;
    const int level = StoredLevelNumber();
    kit::KeepBestScore(kHighestLevelKey, level);
    MazeEaterGameManager::SaveHighScore();
    Host()->play().LevelWon(
        [] {
            m_isWin = false;
            if (Manager()) Manager()->Win();
        },
        "下一关", "你真棒！");
    // The exchange sets the flag and returns its old value, so the sound plays once per instance
    // even if the callback clears m_isWin and a win is found again.
    if (!std::exchange(m_winAudioPlayed, true)) Host()->PlayWin();
}

void MazeEaterWinCondiction::Death() {
    Host()->PlayLose();
    Host()->play().GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::maze_eater
