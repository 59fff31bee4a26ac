/*
 * Runs the egg game: each frame turns the turret to the pointer and, while running_ is set, counts
 * the clock down and turns a press into a bullet. The bullet's trigger calls Hit, which acts on
 * the kind of thing struck; a right egg moves answerIndex_ on or completes the level. running_ is
 * off during the first second, between levels and after the end, and that holds back clock, shots
 * and hits alike. BeginLevel must run before answer() is asked for.
 */
#include "shooter.h"

#include "core/bundles/bundle_unit.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/stimulation.h"
#include "syllables.h"

namespace orvanta::pinyin_eggs {
namespace {

constexpr int kBullets = 20, kPoints = 10;
constexpr float kLevelSeconds = 300, kReloadSeconds = 0.7f, kBulletSeconds = 3, kClockBonus = 2, kDarkSeconds = 2;
constexpr float kTurretUp = -428, kTurretDown = -600, kBarrelLength = 150;
constexpr const char* kAnnouncement = "announcement";

}  // namespace

// Needs a level that has begun: with level_ at 0 the index is out of range and at() throws.
std::string_view Shooter::answer() const { return kLevels.at(level_ - 1)[answerIndex_]; }

// Goes straight into the first level; the start screen appears after the last one.
void Shooter::OnStarted() {
    kit::BeginStimulation();
    OnClickBtnStart();
}

void Shooter::OnClickBtnStart() {
    startScreen.Hide();
    BeginLevel();
    After(1, [this] { running_ = true; });
}

void Shooter::OnClickBtnNextLevel() {
    // The announcement may still be waiting for its two seconds and would otherwise speak into the
    // next level.
    CancelCalls(kAnnouncement);
    voice->Stop();
    levelPanel.Hide();
    if (level_ == std::ssize(kLevels)) {
        // BeginLevel counts up first, so 0 here makes the start button begin level 1.
        level_ = 0;
        startScreen.Show();
        return;
    }
    BeginLevel();
    running_ = true;
    // Adds to what already runs: level 2 gets one stream of each, level 3 a second one.
    spawner->AddProps();
}

void Shooter::BeginLevel() {
    ++level_;
    answerIndex_ = 0;
    FrameActions::SetTimeText(ToText(timer_ = kLevelSeconds));
    SetBullets(kBullets);
    UpdateTipsPinyin();
    tipBar.Show();
    Tween(turret).MoveY(kTurretUp, 0.3f);
}

void Shooter::CompleteLevel() {
    running_ = false;
    levelPanel.Show();
    tipBar.Hide();
    Tween(turret).MoveY(kTurretDown, 0.3f);
    Say("guoguan");
    After(
        2, [this] { Say(fmt::format("level{}", level_)); }, kAnnouncement);
}

void Shooter::GameOver() {
    running_ = false;
    turret.At(0, kTurretDown);
    // The level's time or its bullets ran out before its last answer.
    FrameActions::OpenGameoverPanel(Outcome::Lost);
}

void Shooter::UpdateTimers() {
    timer_ -= Time::delta();
    if (timer_ > 0)
        FrameActions::SetTimeText(ToText(timer_, 0));
    else
        GameOver();
}

void Shooter::UpdateTipsPinyin() {
    answerText->text = answer();
    // Looks one syllable ahead. level_ counts from 1, so kLevels[level_] is already the next
    // level: at "w", the end of level 1, the card shows "a", and at the end of level 3 it shows
    // nothing.
    if (answerIndex_ + 1 < kLevels[level_ - 1].size())
        nextText->text = kLevels[level_ - 1][answerIndex_ + 1];
    else
        nextText->text = level_ < std::ssize(kLevels) ? kLevels[level_].front() : "";
    kit::Pulse(answerText->node());
}

void Shooter::SetBullets(int count) { bulletText->text = ToText(bulletNum_ = count); }

void Shooter::OnFrame() {
    Aim();
    if (!running_) return;
    UpdateTimers();
    // UpdateTimers may just have ended the game; without this second check a press could still
    // fire, or GameOver run twice, in the same frame.
    if (!running_) return;
    if (Input().PointerDown() && loaded_ && !ContainsScreenPoint(tipBar, Input().pointer())) Fire();
    // Fire may have spent the last bullet. The game then ends in this very frame, and Hit ignores
    // whatever that bullet still touches.
    if (bulletNum_ == 0) GameOver();
}

void Shooter::Aim() {
    // The picture points up at angle 0, hence the 90 degrees: a pointer straight above gives 90 -
    // 90 = 0. Fire adds them back to get the direction.
    turret.SetAngle(AngleOf(ScreenToLocal(turret.parent(), Input().pointer()) - turret.anchoredPosition()) - 90);
}

void Shooter::Fire() {
    loaded_ = false;
    After(kReloadSeconds, [this] { loaded_ = true; });
    SetBullets(bulletNum_ - 1);
    kit::PlayEffect("sfx/shoot");
    kit::Pulse(turret);

    const Vec2 way = Heading(turret.angle() + 90);
    const Vec2 muzzle = turret.anchoredPosition() + way * kBarrelLength;
    const Node bullet = widgets::Picture(bornParent, "Bullet", "bullet", {muzzle.x, muzzle.y, 48, 48}).node();
    AddCircleTrigger(bullet, 16).onTriggerEnter.Add([this, bullet](const Contact& contact) {
        Hit(bullet, contact.other);
    });
    // 3000 units in 3 s at an even pace, which is kBulletSpeed; the bullet is destroyed as the
    // flight ends.
    Tween(bullet).MoveTo(muzzle + way * kBulletSpeed * kBulletSeconds, kBulletSeconds).With(Ease::Linear);
    bullet.Destroy(kBulletSeconds);
}

void Shooter::Hit(Node bullet, Node target) {
    const auto* floating = target.TryGet<Floating>();
    // A bullet that has already hit is hidden, so touching a second thing before it is gone has no
    // effect.
    if (!floating || !running_ || !bullet.activeSelf()) return;
    switch (floating->kind) {
        case Floating::Kind::Egg: HitEgg(target, floating->pinyin); break;
        case Floating::Kind::Shell: Start(BlackOut()); break;
        case Floating::Kind::Clock:
            timer_ += kClockBonus;
            // Refreshes the shown time at once, and takes one more frame's time off the bonus.
            UpdateTimers();
            kit::PlayEffect("sfx/power_up");
            kit::ShowPoints(target, "+" + ToText(kClockBonus));
    }
    bullet.Hide().Destroy();
    target.Hide().Destroy();
}

void Shooter::HitEgg(Node egg, std::string_view pinyin) {
    kit::ShowVerdict(egg, pinyin == answer());
    // A miss costs no points, only a moment of the clock.
    if (pinyin != answer()) return UpdateTimers();
    score_.Add(kPoints);
    // Relies on no syllable occurring twice in a level; a repeat of the last one would end the
    // level early. Bullets and answerIndex_ need no update here, since BeginLevel resets both.
    if (pinyin == kLevels[level_ - 1].back()) return CompleteLevel();
    ++answerIndex_;
    SetBullets(bulletNum_ + 1);
    UpdateTipsPinyin();
}

Routine Shooter::BlackOut() {
    kit::PlayEffect("sfx/explode");
    blackOut.Show();
    co_await RealSeconds(kDarkSeconds);
    blackOut.Hide();
}

void Shooter::Say(std::string_view clip) {
    // Set before each clip, so a changed sound setting applies from the next one. Say("guoguan")
    // loads guoguan.mp3, or guoguan_en.mp3 in English.
    voice->volume = Edata::VolSound();
    const std::string path = fmt::format("Assets/Res/Audio/{}{}.mp3", clip, TipsController::IsEnglish() ? "_en" : "");
    voice->Play(BundleUnit::LoadBundle<AudioClip>(path));
}

}  // namespace orvanta::pinyin_eggs
