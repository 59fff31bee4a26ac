#include "odd_game.h"

#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "games/kit/stage_look.h"

namespace orvanta::odd_character {
namespace {

/// Screen pixels of disparity by which a character lies nearer than its lantern.
constexpr float kCharacterNearer = 4;

}  // namespace

void UIManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgAudio->Stop(); });
    init();
    confirm->onClick.Add([this] { successAndFailure(); });
    // The frame's time reads the seconds left from the start, as the bar's countdown does.
    startIECountDown();
    play_.SetLevel(progress_.count);
}

void UIManager::init() {
    btnParent.DestroyChildren();
    btns_.clear();
    RandomInstantiateEnemy0(progress_.buttons());
}

void UIManager::RandomInstantiateEnemy0(int spawnCount) {
    Scatter scatter({kTextPlace});
    const TreatmentType stage{TreatManager::currentStage};
    const bool simultaneous = stage == TreatmentType::SimultaneousVision,
               stereopsis = stage == TreatmentType::Stereopsis;
    for (int i = 0; i < spawnCount; ++i) {
        const std::optional<Vec2> at = scatter.Place(Random());
        if (!at) continue;
        const Node button = Node::Instantiate(enemyTow[Random().Index(enemyTow)], btnParent).At(*at);
        const Ref<Text> text = button.ChildAt(0).Get<Text>();
        button.Get<Button>().onClick.Add([this, text] { onClickBtn(text->text); });
        btns_.push_back(button);

        // In simultaneous vision the button is no stereo object: both eyes see it as it is, and each character
        // shows to one eye alone. In stereopsis each lantern takes the next disparity of the stage's cycle, and its
        // character floats a little nearer, on the lantern in each eye's picture.
        const float depth = stereopsis ? QZController::GenerateSteroOffset() : 0;
        if (simultaneous) {
            button.SetLayer(layers::kCanvas2d);
        } else {
            kit::ForStage(button, QZController::GenerateSteroSide(), depth);
        }
        kit::ForStage(text->node(), QZController::GenerateSteroSide(), depth - kCharacterNearer, SteroLayer::Near);
    }
    QZController::SetTreatData();
    randomText(progress_.pair().find, progress_.pair().among);
}

void UIManager::randomText(std::string_view answer, std::string_view error) {
    correct_ = answer;
    upleftTitle->text = Tr("任务:找到 “{}”", answer);
    for (const Node& button : btns_) button.ChildAt(0).Get<Text>().text = error;
    if (!btns_.empty()) btns_[Random().Index(btns_)].ChildAt(0).Get<Text>().text = answer;
}

void UIManager::ShowCountDown(int seconds) { countDownText->text = Tr("倒计时:{}", seconds); }

void UIManager::startIECountDown() {
    kit::Countdown& clock = play_.RunClock(progress_.seconds());
    if (clock.onTick.empty()) clock.onTick.Add([this](int seconds) { ShowCountDown(seconds); });
    ShowCountDown(progress_.seconds());
}

void UIManager::onClickBtn(const std::string& str) {
    // The clock waits for the next right answer.
    play_.StopClock();
    const auto clicked =
        std::ranges::find_if(btns_, [&str](Node button) { return button.ChildAt(0).Get<Text>().text == str; });
    run_ = str == correct_;
    if (!run_) {
        popup.Show();
        hint->text = Tr("闯关失败");
        kit::PlayVerdict(false);
        if (clicked != btns_.end()) kit::Wag(*clicked);
        return;
    }
    hint->text = Tr("闯关成功");
    scoreText->text = Tr("得分：{}", progress_.score());
    play_.SetScore(progress_.score());
    if (clicked != btns_.end()) kit::Pulse(*clicked);
    play_.LevelWon(
        [this] {
            successAndFailure();
            startIECountDown();
        },
        "下一关", "你真棒！");
}

void UIManager::successAndFailure() {
    popup.Hide();
    if (!run_) return;
    progress_.Advance();
    init();
    levelDesign->text = Tr("关卡:{}", progress_.levelNum);
    play_.SetLevel(progress_.count);
}

}  // namespace orvanta::odd_character
