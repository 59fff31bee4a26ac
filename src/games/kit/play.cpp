/*
 * Carries a game's reports to the frame around it and the treatment behind it. Play holds the
 * rules: the score and its floor, one countdown, and the flag that lets a round end once. Slots,
 * records and panels pass through the current PlayHost, which is a static FrameHost unless Use has
 * put another in its place. Begin comes first, because it supplies the node that the countdown is
 * added to; GameOver then closes the round and Continue reopens it.
 */
#include "games/kit/play.h"

#include "engine/assets/text_asset.h"
#include "engine/base/json.h"
#include "engine/platform/preferences.h"
#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {
namespace {

// One row per slot, in the order of the enum, since NameOf turns a slot into a row index and
// SlotNamed turns the index back: "level" is found in row 2, which is Slot::Level.
struct SlotName {
    std::string_view name, title;
    SlotIcon icon;
};

/// By `Slot`.
constexpr SlotName kSlots[] = {
    {"time", "时间：", SlotIcon::Time},    {"score", "得分：", SlotIcon::Score},  {"level", "关卡：", SlotIcon::Level},
    {"lives", "生命：", SlotIcon::Lives},  {"target", "目标：", SlotIcon::Level}, {"steps", "步数：", SlotIcon::Level},
    {"best", "最高分：", SlotIcon::Score},
};

const SlotName& NameOf(Slot slot) { return kSlots[static_cast<int>(slot)]; }

bool Shows(const std::vector<Slot>& slots, Slot slot) { return std::ranges::find(slots, slot) != slots.end(); }

/// The frame and the treatment, as every game in the application reaches them.
class FrameHost final : public PlayHost {
public:
    void Begin(Ref<Canvas> canvas, int gameType, const std::vector<Slot>& slots) override {
        if (gameType == Play::kOwnCamera) {
            QZController::SwitchToOld();
        } else {
            SteroController::gameType = gameType;
            SteroController::GameCanvas = canvas;
            QZController::ChangeTreatToCurrent();
        }
        QZController::InitUI();
        UIFrame& frame = *QZController::UI;
        levelShown_ = Shows(slots, Slot::Level);
        // This host is static and outlives a game, so the nodes kept for the last one are dropped
        // here.
        extras_.clear();
        frame.EnableTimeText = Shows(slots, Slot::Time);
        frame.EnableScoreText = Shows(slots, Slot::Score);
        // A game without a level shows its first further slot in the level's place.
        frame.EnableGuanKaText = levelShown_;
        // Play::Begin resets its own score without showing it, so the first 0 is drawn here.
        if (frame.EnableScoreText) FrameActions::SetScoreText(0);
    }

    void TrainingClock(bool running) override { running ? QZController::StartTime() : QZController::StopTime(); }

    void Show(Slot slot, std::string_view value, std::string_view title) override {
        const SlotName& name = NameOf(slot);
        switch (slot) {
            case Slot::Time:
                return title.empty() ? FrameActions::SetTimeText(value)
                                     : FrameActions::SetTitleAndValue1(title, value, name.icon);
            case Slot::Score:
                return title.empty() ? FrameActions::SetScoreText(value)
                                     : FrameActions::SetTitleAndValue2(title, value, name.icon);
            case Slot::Level:
                return title.empty() ? FrameActions::SetGuanKaText(value)
                                     : FrameActions::SetTitleAndValue3(title, value, name.icon);
            default: break;
        }
        // Filled in this late because in the cases above an empty title selects the plain setter.
        if (title.empty()) title = name.title;
        if (!levelShown_) return FrameActions::SetTitleAndValue3(title, value, name.icon);
        // The lookup inserts an empty node for a slot not shown before; the node made for it is
        // reused for later values.
        Node& extra = extras_[slot];
        if (!extra) extra = FrameActions::CreateLeftTopUI();
        FrameActions::FillLeftTopUI(extra, title, value, name.icon);
    }

    // A result is a score that the card tells, also when it is 0.
    void Record(int score) override { FrameActions::ReportScore(std::to_string(score)); }
    void OpenGameOver(Outcome outcome, std::string_view title) override {
        FrameActions::OpenGameoverPanel(outcome, title);
    }
    void CloseGameOver() override { FrameActions::CloseGameoverPanel(); }
    void NewRound() override { TreatManager::HandInRound(); }
    void OpenLevelComplete(std::function<void()> onButton, std::string_view button, std::string_view message,
                           bool won) override {
        FrameActions::OpenLevelCompletePanel(std::move(onButton), button, message, won);
    }
    void Replay() override { FrameActions::ReplayGame(); }
    void Leave() override { FrameActions::BackMainGame(); }
    void AddToLeftTop(Node item) override { FrameActions::AddToLeftTop(item); }

    std::vector<Slot> SlotsOfScene() override {
        const Json sources = Json::Parse(Asset<TextAsset>("Txt/scene_sources")->text);
        std::vector<Slot> slots;
        // An unknown name throws from SlotNamed, and Play::Begin asks for the slots before it
        // touches the frame.
        for (const Json& name : sources[SceneManager::currentSceneInfo.sceneName]["frame"].items())
            slots.push_back(SlotNamed(name.Text()));
        return slots;
    }

private:
    bool levelShown_ = false;
    std::map<Slot, Node> extras_;
};

// Returns a reference to the pointer, so that Use can swap it.
PlayHost*& CurrentHost() {
    static FrameHost frame;
    static PlayHost* current = &frame;
    return current;
}

}  // namespace

PlayHost& PlayHost::Current() { return *CurrentHost(); }

// The deleter runs although the pointer is null, and puts the earlier host back when the last copy
// of the handle goes. A caller has to keep the handle, since a dropped one restores at once, and
// `host` has to outlive it.
std::shared_ptr<void> PlayHost::Use(PlayHost& host) {
    PlayHost* before = std::exchange(CurrentHost(), &host);
    return std::shared_ptr<void>(nullptr, [before](void*) { CurrentHost() = before; });
}

Slot SlotNamed(std::string_view name) {
    const auto* found = std::ranges::find(kSlots, name, &SlotName::name);
    if (found == std::end(kSlots)) throw std::invalid_argument(fmt::format("No frame slot is called \"{}\"", name));
    return static_cast<Slot>(found - kSlots);
}

std::string_view TitleOf(Slot slot) { return NameOf(slot).title; }

void Play::Begin(Node game, Ref<Canvas> canvas, int gameType) {
    game_ = game;
    const std::vector<Slot> slots = host().SlotsOfScene();
    host().Begin(std::move(canvas), gameType, slots);
    if (Shows(slots, Slot::Score)) score_ = 0;
    host().TrainingClock(true);
}

void Play::SetScore(int points) {
    // The clamped value is what is stored: with Floor::Zero, 3 points less 5 is 0, and 2 more make
    // 2.
    score_ = floor_ == Floor::Zero ? std::max(points, 0) : points;
    host().Show(Slot::Score, ToText(score_), {});
}

Countdown& Play::RunClock(int seconds, Countdown::Steps steps, ClockEnd end, Outcome atEnd) {
    constexpr float kZeroSeconds = 1;
    return RunClock(
        seconds,
        [this, end, atEnd] {
            // A clock of 90 seconds ends the game at 90, or at 91 when the 0 is to stay up for a
            // second.
            if (end == ClockEnd::Zero) return GameOver(atEnd);
            clock_->After(kZeroSeconds, [this, atEnd] { GameOver(atEnd); });
        },
        steps);
}

Countdown& Play::RunClock(int seconds, std::function<void()> onTimeUp, Countdown::Steps steps) {
    if (!clock_) {
        clock_ = game_.Add<Countdown>();
        // Subscribed once, through `onTimeUp_`, so that a later run replaces the action instead of
        // adding another. The listener holds `this`, so a Play has to stay where it is once its
        // clock exists.
        clock_->onEnd.Add([this] { onTimeUp_(); });
    }
    onTimeUp_ = std::move(onTimeUp);
    clock_->steps = steps;
    clock_->Run(seconds);
    return *clock_;
}

void Play::StopClock() {
    if (clock_) clock_->Stop();
}

void Play::AddToClock(int seconds) {
    if (clock_) clock_->Add(seconds);
}

int Play::secondsLeft() const { return clock_ ? clock_->secondsLeft() : 0; }

void Play::Show(Slot slot, std::string_view value, std::string_view title) { host().Show(slot, value, title); }

void Play::Verdict(Node at, bool right) { ShowVerdict(at, right); }

void Play::LevelWon(std::function<void()> next, std::string_view button, std::string_view message, PanelClock clock) {
    if (clock == PanelClock::Stops) StopClock();
    host().OpenLevelComplete(std::move(next), button, message, true);
}

void Play::LevelLost(std::function<void()> retry, std::string_view button, std::string_view message) {
    StopClock();
    host().OpenLevelComplete(std::move(retry), button, message, false);
}

void Play::GameOver(Outcome outcome, std::string_view title) {
    // The flag is set before anything else, so a further call from an onOver listener or the clock
    // returns here and the first outcome stands.
    if (std::exchange(over_, true)) return;
    StopClock();
    host().OpenGameOver(outcome, title);
    onOver();
}

void Play::Continue(Round round) {
    if (!std::exchange(over_, false)) return;
    host().CloseGameOver();
    if (round == Round::New) {
        // The finished round's record goes out before the score and result are set to 0 for the
        // new one.
        host().NewRound();
        score_ = 0;
        Record(0);
    }
    // The countdown that GameOver stopped is not run here; a game that needs it calls RunClock.
    Time::scale = 1;
    TrainingClock(true);
}

int Play::KeepBest(std::string_view key, int score) { return KeepBestScore(key, score); }

int Play::Best(std::string_view key) { return Preferences::GetInt(key); }

}  // namespace orvanta::kit
