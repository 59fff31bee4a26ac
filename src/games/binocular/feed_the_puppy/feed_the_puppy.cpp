/*
 * Runs trials in which the trainer moves the puppy in depth and the patient picks the food lying
 * where it stops. Init chooses the foods, queues the puppy's run and places both foods from the
 * current limit. OnClick scores the choice, lets the trainer adapt and calls Init again, so one
 * trial follows another without a pause.
 */
#include "feed_the_puppy.h"

#include "games/kit/countdown.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "treatment/scene_manager.h"

namespace orvanta::feed_the_puppy {
namespace {

constexpr int kSeconds = 180, kPoints = 5;
constexpr float kStartShareOfLimits = 0.5f;
constexpr const char* kFoods[] = {"emoji/bone",         "emoji/poultry-leg", "emoji/cheese-wedge",
                                  "emoji/meat-on-bone", "emoji/hot-dog",     "emoji/carrot"};

/// To the other side and back, and then to the side in training, to stay there.
std::deque<MoveManager::State> RunOf(MoveManager::Model side) {
    using enum MoveManager::State;
    // The last movement goes to the side in training, and Idle at the end leaves the puppy there
    // to be compared with the foods.
    if (side == MoveManager::Model::Divergence)
        return {Converging, ConvergenceHold, ConvergenceReturn, ConvergenceHold, Diverging, CycleEnd, Idle};
    return {Diverging, DivergenceHold, DivergenceReturn, DivergenceHold, Converging, CycleEnd, Idle};
}

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/farm");
    auto& game = root.Add<WeiXiaoGou>();

    const Node canvas = ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(Backdrop(canvas, "yard").node());
    game.Dog = Picture(canvas, "Dog", "emoji/dog-face", {-190, -10, 340, 340}).node().With<SteroUI>();
    const auto food = [&](const char* name, float y) {
        const Node node = Picture(canvas, name, kFoods[0], {190, y, 240, 240}).node();
        // The foods must not move with the trainer as the puppy does; Init gives each a fixed
        // offset.
        kit::ForEyes(node).UseMoveManager = false;
        Pressable(node, [&game, node] { game.OnClick(node); });
        return node;
    };
    game.Up = food("Up", 150);
    game.Down = food("Down", -160);

    const Node controls = ScreenCanvas(root, "Controls", 10);
    game.textTips = kit::TipLine(controls, "");
    kit::SmileyButton(controls, [&game] { game.OnBtnSimleClick(); });
    game.verdict = kit::VerdictSign::Add(controls);
}

const RegisterScene kScene("rhs_weixiaogou", Scene);

}  // namespace

void WeiXiaoGou::OnStarted() {
    kit::BeginTraining(canvas);
    QZController::UI->RHSButtons.Hide();
    score_.Show();
    kit::RunGameClock(node(), kSeconds);

    move_ = QZController::Instance->move;
    // The share must be set before InitMaxValue, which works out the limits from it: training
    // starts at half of the measured ones.
    move_->scale_init = kStartShareOfLimits;
    move_->InitMaxValue();
    kinds_.EnterTrainModel(*move_);
    Init();
}

void WeiXiaoGou::Init() {
    const int food = Random().Index(kFoods);
    Up.Get<Image>().sprite = kFoods[food];
    // The next food in the list, wrapping at the end, so the two always differ: index 5 is paired
    // with index 0.
    Down.Get<Image>().sprite = kFoods[(food + 1) % std::size(kFoods)];

    move_->isAuto = true;
    move_->isContinue = false;
    move_->offset = move_->offsetBG = move_->stopTime = 0;
    move_->stateQueue = RunOf(move_->model);
    // The first state becomes the current one and leaves the queue, or it would run twice.
    move_->state = move_->stateQueue.front();
    move_->stateQueue.pop_front();

    rightFood_ = Random().Range(0, 2) == 1 ? Up : Down;
    // At a limit of 12 the right food lies at 12 and the other at 6; a negative limit works alike.
    for (Node each : {Up, Down}) each.Get<SteroUI>().offset = kit::LimitOffset(*move_) / (each == rightFood_ ? 1 : 2);
}

void WeiXiaoGou::OnClick(Node food) {
    verdict->Show(food == rightFood_);
    if (food == rightFood_) {
        move_->Right();
        score_.Add(kPoints);
        kit::Pulse(Dog);
    } else {
        move_->Wrong();
        // The kind changes after a wrong answer only.
        kinds_.EnterTrainModel(*move_);
        kit::Wag(Dog);
    }
    // Comes last, since the new trial depends on the limits and the model that the answer may have
    // changed.
    Init();
}

void WeiXiaoGou::OnBtnSimleClick() {
    // The reset must precede Init, which reads the limit to place the foods.
    move_->ButtonReset();
    Init();  // the foods still lie at the old limit
}

void WeiXiaoGou::OnFrame() {
    textTips->text = Tr(move_->isMoving ? "图像运动中,请等待..." : "请选择与小狗在同一平面的食物!");
}

}  // namespace orvanta::feed_the_puppy
