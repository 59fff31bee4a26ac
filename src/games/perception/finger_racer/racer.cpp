/*
 * Runs the race: exist holds the shared clock and picks the track shown, UIManger steers the car
 * and watches road and time, and Target ticks off checkpoints. Showing a track's node starts it:
 * OnEnabled resets car, checkpoints and labels and starts the countdown, which then sets gameStart
 * and starts the timer. A crash or an empty clock loses the game; the finish leads to the next
 * track or, on the last, to the win.
 */
#include "racer.h"

#include "engine/ui/screen_space.h"

namespace orvanta::finger_racer {

void exist::OnCreated() {
    // The first instance stays. A second one starts nothing, and its destruction does not clear
    // the first.
    if (instance_ && instance_.get() != this) return;
    instance_ = *this;
}

void exist::OnStarted() {
    if (instance_.get() != this) return;
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] {
        if (m_audio) m_audio->Stop();
    });
    play_.SetLevel(1);
    // The template leaves every track hidden; the first is shown once the frame stands.
    if (!uIMangers.empty()) uIMangers.front()->node().Show();
}

void exist::OnDestroyed() {
    if (instance_.get() == this) instance_ = nullptr;
}

// The clock is set before a track is shown, because OnEnabled displays it. Hiding comes before
// showing, because OnDisabled writes 1 into the shared countdown label and would overwrite the new
// track's 3. An index out of range leaves all tracks hidden.
void exist::LoadLevel(int level) {
    timeCount = kSeconds;
    play_.SetLevel(level + 1);
    for (const Ref<UIManger>& track : uIMangers) track->node().Hide();
    if (level >= 0 && level < std::ssize(uIMangers)) uIMangers[level]->node().Show();
}

void Target::OnCreated() { uIManger = node().FindInParents<UIManger>(); }

void Target::OnStarted() {
    if (audioSource) audioSource->volume = Edata::VolSound();
}

void Target::FillDots() {
    dots.clear();
    for (const Node& dot : Dots.children())
        if (auto* collider = dot.TryGet<Collider2D>()) {
            dots.emplace_back(*collider);
            if (const Node mark = dot.Find("Mark")) mark.Show();
        }
    for (const Ref<Collider2D>& dot : dots) dot->SetEnabled(true);
    if (!dots.empty()) dots.back()->SetEnabled(false);
}

void Target::OnTriggerEnter(const Contact& contact) {
    // Only the first dot still to pass counts; a later one entered too early is ignored. With A, B
    // and the finish F: A leaves B and F, B leaves F and enables its collider, and F empties the
    // list and ends the track.
    if (dots.empty() || contact.otherCollider.get() != dots.front().get()) return;
    const Node passed = dots.front()->node();
    dots.erase(dots.begin());
    if (!clip.empty() && audioSource) audioSource->PlayOneShot(clip.front());
    if (const Node mark = passed.Find("Mark"); mark && !dots.empty()) mark.Hide();
    if (dots.size() == 1) dots.front()->SetEnabled(true);
    if (!dots.empty()) return;
    if (level == kLastLevel) return uIManger->GameOver();
    kit::PlayEffect("sfx/level_up");
    uIManger->node().Hide();
    // The first track's car has level 2, so this shows index 1. The car at index 9 has level 11,
    // which is kLastLevel, and has returned above.
    exist::Instance()->LoadLevel(level - 1);
}

void UIManger::OnCreated() {
    saiche = node().FindInTree<Target>(true);
    target = saiche->node();
    originSaiche = target.localPosition();
    originRotation = target.localEuler();
    line_ = course.MiddleLine();
}

void UIManger::OnEnabled() {
    gameStart = false;
    if (succeed) succeed.Hide();
    BackToStart();
    countdownTimerCount = kCountdown;
    countdownTimerText->text = std::to_string(countdownTimerCount);
    countdownTimerText->node().Show();
    ShowTime();
    saiche->FillDots();
    Start(CountDown());
}

void UIManger::OnDisabled() {
    gameStart = false;
    if (succeed) succeed.Hide();
    countdownTimerCount = 1;
    countdownTimerText->text = std::to_string(countdownTimerCount);
    countdownTimerText->node().Show();
    BackToStart();
}

void UIManger::BackToStart() { target.SetLocalPosition(originSaiche).SetLocalEuler(originRotation); }

void UIManger::ShowTime() {
    const int seconds = exist::Instance()->timeCount;
    timeText->text = std::to_string(seconds) + TipsController::Text("秒");
    exist::Instance()->play().Show(kit::Slot::Time, std::to_string(seconds));
}

Routine UIManger::CountDown() {
    countdownTimerText->node().parent().Show();
    kit::PlayEffect("sfx/beep");
    // Beeps sound at 3, 2 and 1. The count reaches 0 after three seconds without a beep, and the
    // label is hidden at once as the start sound plays.
    while (countdownTimerCount > 0) {
        co_await Seconds(1);
        countdownTimerText->text = std::to_string(--countdownTimerCount);
        if (countdownTimerCount > 0) kit::PlayEffect("sfx/beep");
        Tween(countdownTimerText->node()).Scale(1.25f, 0.12f).Scale(1, 0.2f);
    }
    countdownTimerText->node().Hide();
    kit::PlayEffect("sfx/start");
    gameStart = true;
    Start(TrackTimer());
}

Routine UIManger::TrackTimer() {
    for (bool first = true;; first = false) {
        // The first pass takes nothing off, so 60 stands for a full second and the loss comes 60
        // seconds after the start.
        if (!first) {
            --exist::Instance()->timeCount;
            ShowTime();
        }
        if (exist::Instance()->timeCount <= 0) {
            gameStart = false;
            exist::Instance()->play().GameOver(kit::Outcome::Lost, "游戏结束");
            co_return;
        }
        co_await Seconds(1);
    }
}

void UIManger::OnFixedStep() {
    if (!gameStart || Input().touches().empty()) return;
    _pos = ScreenToLocal(target.parent(), Input().pointer());
    const Steering steering{followSpeed, orientationSpeed};
    const Vec2 at{target.localPosition()};
    const Vec2 next = steering.NextPosition(at, _pos, Time::delta());
    if (const auto turned = steering.NextRotation(target.localRotation(), at, _pos, Time::delta()))
        target.SetLocalRotation(*turned);
    // The probes are children of the car, so they are tested with this step's turn but at the
    // place before this step's move.
    if (OffRoad(targetUp) || OffRoad(targetUpl) || OffRoad(targetUpr)) return Crash();
    target.SetLocalPosition(Vec3{next, 0});
}

bool UIManger::OffRoad(Node probe) {
    const Sprite& picture = *targetParentRect.Get<Image>().sprite;
    const Vec2 local{targetParentRect.ToLocal(probe.position())};
    // Each track's picture is a texture of its own, so the sprite is the whole texture.
    texturePosition = RoadPicture::PixelOf(local, targetParentRect.size(), picture.texture->size());
    return RoadPicture::OffRoad(picture.texture->bitmap(), texturePosition, alphaThreshold);
}

void UIManger::Crash() {
    gameStart = false;
    // Ends the timer, which would otherwise run on to 0 and report a second result. Unlike
    // GameOver, a crash leaves the car where it is.
    StopRoutines();
    kit::PlayEffect("sfx/hit");
    Tween(target).Scale(1.2f, 0.1f).Scale(1, 0.15f);
    exist::Instance()->play().GameOver(kit::Outcome::Lost, "游戏结束");
}

void UIManger::GameOver() {
    gameStart = false;
    StopRoutines();
    BackToStart();
    exist::Instance()->play().GameOver(kit::Outcome::Won, "游戏结束");
}

void UIManger::resetScene() {
    exist::Instance()->timeCount = exist::kSeconds;
    exist::Instance()->LoadLevel(0);
}

void UIManger::GameOverQuit() { exist::Instance()->play().Leave(); }

}  // namespace orvanta::finger_racer
