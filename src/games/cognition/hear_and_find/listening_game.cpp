/*
 * Runs a round of the listening game, from dealing the board to keeping the best score. OnStarted
 * notes the places and calls InitLevel, which deals the objects and schedules the first Broadcast.
 * Broadcast sets the answer that OnButtonClick judges taps against, and each judged tap schedules
 * the next Broadcast.
 */
#include "listening_game.h"

#include "engine/base/log.h"
#include "games/kit/feedback.h"

namespace orvanta::hear_and_find {
namespace {

constexpr auto kBestKey = "ListenAndRecognition_TopScore";
constexpr float kTickSeconds = 0.5f;
/// The wag of a wrong object: to each angle in turn, in degrees and seconds.
constexpr std::pair<float, float> kWag[] = {{20, 0.1f}, {-20, 0.2f}, {20, 0.2f}, {0, 0.1f}};

}  // namespace

void ListenAndRecognitionGameManager::OnStarted() {
    // Must come before InitLevel, which moves the objects: only now do the first kPlaces of them
    // still stand at the places in order.
    for (int i = 0; i < kPlaces; ++i) objectsPosList.push_back(objects[i].anchoredPosition());
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] {
        music->Stop();
        kit::PlayEffect("sfx/lose");
        Log::Info("Game Over:False");
        kit::Play::KeepBest(kBestKey, listening_.score);
    });
    InitLevel();
}

void ListenAndRecognitionGameManager::InitLevel() {
    // Empties the answer as well as the score, so taps and the listen button do nothing until the
    // first Broadcast.
    listening_ = {};
    play_.SetScore(0);
    play_.RunClock(kGameSeconds);
    for (Node object : objects) object.Hide();
    onBoard_.clear();
    _clipList.clear();
    // The dealt list runs by place and holds object indices. If it begins 7, 31, the dog goes to
    // place 0 and the airplane to place 1, as onBoard_.size() is the place being filled.
    for (int index : DealBoard(static_cast<int>(objects.size()), kPlaces, Random())) {
        Node object = objects[index];
        object.At(objectsPosList[onBoard_.size()]).Show();
        onBoard_.push_back(object);
        _clipList.push_back(object.name());
    }
    After(kFirstAnnouncementSeconds, [this] { Broadcast(); });
}

Asset<AudioClip> ListenAndRecognitionGameManager::ClipOf(const std::string& name) {
    return fmt::format("{}_{}", name, TipsController::IsEnglish() ? "en" : "cn");
}

void ListenAndRecognitionGameManager::Broadcast() {
    clipPlaySource->volume = FrameActions::sound_sound();
    // Draws from _clipList, which holds the names on the board only, so a hidden object is never
    // asked for.
    clipPlaySource->Play(ClipOf(listening_.Announce(_clipList, Random())));
    tapped_ = false;
    kit::Pulse(listerBtn);
}

void ListenAndRecognitionGameManager::OnListenBtnClick() {
    if (listening_.answer.empty()) return;
    clipPlaySource->volume = FrameActions::sound_sound();
    clipPlaySource->Play(ClipOf(listening_.answer));
}

void ListenAndRecognitionGameManager::OnButtonClick(Node obj) {
    const std::optional<bool> right = listening_.Tap(obj.name());
    if (!right) return;
    tapped_ = true;
    Log::Info(fmt::format("{}    {}", obj.name(), listening_.answer));
    if (*right) {
        play_.SetScore(listening_.score);
        // Stops the fill of an earlier right tap first; its closing Hide would otherwise take away
        // the tick just shown here.
        Tween::KillAll(tickObj);
        tickObj.At(obj.anchoredPosition()).Show();
        Image& tick = tickObj.Get<Image>();
        tick.fillAmount = 0;
        Tween(tickObj)
            .Value(0, 1, kTickSeconds, [&tick](float fill) { tick.fillAmount = fill; })
            .With(Ease::OutExpo)
            .Call([tick = tickObj] { tick.Hide(); });
        kit::Pulse(obj);
    } else {
        // A wag cut short may leave the object tilted; the new one ends at 0 degrees and so sets
        // it straight.
        Tween::KillAll(obj);
        Tween wag(obj);
        for (auto [degrees, seconds] : kWag) wag.Rotate({0, 0, degrees}, seconds).With(Ease::OutExpo);
    }
    kit::PlayVerdict(*right);
    After(kNextAnnouncementSeconds, [this] { Broadcast(); });
}

}  // namespace orvanta::hear_and_find
