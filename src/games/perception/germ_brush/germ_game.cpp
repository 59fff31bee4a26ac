/*
 * Runs the germ game. StartGame sets up a level from its plan and starts two things side by side:
 * a spawner routine that adds items and a call each second that counts down. A tap on an item
 * shows the brush, adds the points, puts up a popup and destroys the item. Both the score and the
 * countdown can end the level through GameOver, which stops the spawner and the countdown and then
 * decides between lost and won.
 */
#include "germ_game.h"

#include "engine/base/log.h"
#include "games/kit/stage_look.h"

namespace orvanta::germ_brush {
namespace {

// Names the repeating call, so that GameOver can cancel it.
constexpr const char* kCountdownCall = "DaoJiShi";

void ScaleTo(Node node, float scale) {
    node.SetScale(Vec3{scale, scale, 1});
    if (auto* stereo = node.TryGet<Stero2D>()) stereo->UpdateScale();
}

}  // namespace

// The pulse goes on from the scale that the template set, so the first step makes no jump.
void YCBWZGameItem::OnCreated() { pulse.currentScale = node().localScale().x; }

void YCBWZGameItem::OnDisabled() { pulsing_.Stop(); }

void YCBWZGameItem::StartAni() { pulsing_ = Start(Pulsing()); }

Routine YCBWZGameItem::Pulsing() {
    for (;;) {
        pulse.Step(Time::delta());
        ScaleTo(node(), pulse.currentScale);
        co_await NextFrame();
    }
}

void YCBWZGameItem::DestroyItem() {
    pulsing_.Stop();
    node().Destroy();
}

void YCBWZYaShuaMove::StartAni() {
    Log::Info("启动协程执行UI移动逻辑");
    scrub.Begin(node().anchoredPosition().y);
    node().Find("Picture").SetAngle(static_cast<float>(Random().Range(45, 135)));
    // Ends strokes that may still run, or two routines would step the same scrub.
    StopRoutines();
    Start(Strokes());
}

Routine YCBWZYaShuaMove::Strokes() {
    while (!scrub.done())
        if (scrub.Step(Time::delta())) {
            node().At(node().anchoredPosition().x, scrub.y);
            co_await Seconds(Scrub::kStepSeconds);
        }
    co_await Seconds(Scrub::kStepSeconds);
    // Hiding the brush is also what lets the manager accept the next tap.
    node().Hide();
}

void YCBWZGameManager::OnStarted() {
    curLevel_ = 1;
    for (const Ref<AudioSource>& effects : {clickAudioSource, shuaYaAudioSource, shuaPaoPaoAudioSource})
        if (effects) effects->volume = Edata::VolSound();
    play_.Begin(node(), canvas);
    StartGame();
}

void YCBWZGameManager::StartGame() {
    bgmAudioSource->Play();
    // The plan follows from the level number alone, so a won level needs no more than a higher
    // number before this runs again.
    const LevelPlan plan{curLevel_};
    curTime_ = plan.seconds();
    curScore_ = 0;
    targetScore_ = plan.targetScore();
    ShowNumbers();
    play_.SetScore(curScore_);
    play_.SetTarget(targetScore_);
    // Items left from the last level go before the new spawner starts.
    parentTrans.DestroyChildren();
    spawner_ = Start(Spawner());
    Every(
        1, 1, [this] { DaoJiShi(); }, kCountdownCall);
}

void YCBWZGameManager::ShowNumbers() {
    timeText->text = std::to_string(curTime_);
    scoreText->text = std::to_string(curScore_);
    targetText->text = std::to_string(targetScore_);
    play_.Show(kit::Slot::Time, std::to_string(curTime_));
}

Routine YCBWZGameManager::Spawner() {
    // One disparity for the whole level, which the brush takes too.
    offset_ = QZController::GenerateSteroOffset() + 8;
    kit::ForStage(yaShuaTrans.Find("Picture"), SteroSide::Left, offset_);
    for (;;) {
        co_await Seconds(SpawnDraw::Wait(Random()));
        // The time may have run out during the wait, so it is checked again before anything is
        // added.
        if (curTime_ <= 0) co_return;
        Spawn();
    }
}

void YCBWZGameManager::Spawn() {
    const SpawnDraw draw = SpawnDraw::Of(curLevel_, static_cast<int>(xiJuPrefabs.size()),
                                         static_cast<int>(paoPaoPrefabs.size()), Random());
    const Template& from = (draw.bubble ? paoPaoPrefabs : xiJuPrefabs)[draw.index];
    const Node item = Node::Instantiate(from, parentTrans);
    // The template is built hidden, so the item is shown once it is in place.
    item.At(draw.at.x, draw.at.y, 0).Show();
    auto& germ = item.Get<YCBWZGameItem>();
    germ.StartAni();
    Button& button = item.Get<Button>();
    button.onClick.Clear();
    // The handler holds a reference to the item. Both sit on the same node, so they go together.
    button.onClick.Add([this, &germ] { OnClickXiJu(germ); });
    kit::ForStage(item, QZController::GenerateSteroSide(), offset_);
    // Sets the end of the item's life now; a tap destroys it sooner.
    item.Destroy(YCBWZGameItem::kLifetime);
}

void YCBWZGameManager::OnClickXiJu(YCBWZGameItem& item) {
    // One scrub at a time: while the brush is out, a tap costs and earns nothing.
    if (yaShuaTrans.activeSelf()) return;
    (item.score <= 0 ? shuaPaoPaoAudioSource : shuaYaAudioSource)->Play();
    const Vec2 at = item.node().anchoredPosition();
    yaShuaTrans.Show().At(at.x, at.y - kBrushBelow);
    yaShuaTrans.Get<YCBWZYaShuaMove>().StartAni();
    ScoreText(item.score);

    // The popup hangs two levels up, beside the items' parent, so clearing the items doesn't take
    // it along.
    const Node popup = Node::Instantiate(textScorePrefabs, item.node().parent().parent());
    popup.At(at + kPopupAt).SetScale(1.f).Show();
    const std::string unit = TipsController::Text("分");
    const Popup shown = Popup::Of(item.score, TipsController::IsEnglish() ? " " + unit : unit);
    Text& text = popup.Get<Text>();
    text.text = shown.text;
    text.color = shown.won ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    kit::ForStage(popup, SteroSide::Both, offset_, SteroLayer::Near);
    popup.Destroy(kPopupSeconds);
    // Comes last, since the popup above still needs the item's node and score.
    item.DestroyItem();
}

void YCBWZGameManager::ScoreText(int score) {
    curScore_ += score;
    play_.SetScore(curScore_);
    scoreText->text = std::to_string(curScore_);
    // Items can be worth more than 1, so the score may jump past the target: 49 + 2 = 51 wins
    // against 50.
    if (curScore_ >= targetScore_) GameOver();
}

void YCBWZGameManager::DaoJiShi() {
    --curTime_;
    play_.Show(kit::Slot::Time, std::to_string(curTime_));
    timeText->text = std::to_string(curTime_);
    if (curTime_ <= 0) GameOver();
}

void YCBWZGameManager::GameOver() {
    bgmAudioSource->Stop();
    spawner_.Stop();
    CancelCalls(kCountdownCall);
    // The score decides, not the caller: 29 of 30 when the time is up is lost, while 30 wins with
    // time left.
    if (curScore_ < targetScore_) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    ++curLevel_;
    play_.LevelWon([this] { StartGame(); }, "下一关", "恭喜过关\n下一关难度会增加哦！继续游戏吧！");
}

}  // namespace orvanta::germ_brush
