/*
 * Shows six animals in a ring around a middle one and scores the taps on its twin while the
 * MoveManager trainer shifts the pictures apart. Scene builds the objects and hands them to the
 * game; OnStarted fetches the trainer and calls Restart. From then on each Answer reports right or
 * wrong to the score, the sign and the trainer, and RefreshAnimal sets the next question, until
 * OnFrame has counted time_ down to zero.
 */
#include "same_animal.h"

#include "core/look/filter_safe.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "treatment/scene_manager.h"

namespace orvanta::same_animal {
namespace {

using Game = GameController_zhaoxiangtong;
using Model = MoveManager::Model;

constexpr int kPlaces = 6, kPoints = 5, kPenalty = 1;
constexpr float kBackdropOffset = 15;
constexpr const char* kSmileyTip = "当一幅图变成两幅图时请点击笑脸";
// The six names in a row must differ, since Answer accepts a single place: with a duplicate, one
// of two matching animals would count as wrong.
constexpr std::array<const char*, kPlaces> kSets[] = {
    {"cow", "pig", "rooster", "ewe", "rabbit", "duck"},
    {"elephant", "giraffe", "zebra", "camel", "monkey", "crocodile"},
    {"dolphin", "octopus", "crab", "tropical-fish", "turtle", "spouting-whale"},
    {"chipmunk", "hedgehog", "deer", "owl", "snail", "butterfly"},
    {"panda", "lion", "fox", "koala", "frog", "cat-face"},
};

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/island");
    auto& game = root.Add<Game>();

    const Node canvas = ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    // No Background object, which the trainer would move.
    Stero2D& clearing = kit::ForEyes(Backdrop(canvas, "clearing").node(), SteroSide::Both, SteroLayer::Far);
    // Keeps the backdrop at its own fixed offset while the trainer moves the animals.
    clearing.UseMoveManager = false;
    clearing.offset = kBackdropOffset;
    clearing.eyeBrightness = 0.45f;

    const Vec2 middle{0, -40};
    kit::ForEyes(Picture(canvas, "Ring", "ring", {middle.x, middle.y, 300, 300}).node());
    game.centerAnimal = Picture(canvas, "Center", {}, {middle.x, middle.y, 200, 200});
    kit::ForEyes(game.centerAnimal->node());
    for (int place = 0; place < kPlaces; ++place) {
        // The places lie 60 degrees apart on an ellipse, 480 to the side and 290 up and down from
        // the middle.
        const Vec2 at = middle + Heading(360.f * place / kPlaces) * Vec2{480, 290};
        Image& animal = Picture(canvas, fmt::format("Animal{}", place), {}, {at.x, at.y, 210, 210});
        kit::ForEyes(animal.node());
        // The place is captured by value and equals the animal's index in animalObjList, which is
        // what Answer compares with rightPlace_. Keep the order of the loop and of the list the
        // same.
        Pressable(animal.node(), [&game, place] { game.Answer(place); });
        game.animalObjList.emplace_back(animal);
    }

    const Node controls = ScreenCanvas(root, "Controls", 10);
    kit::TipLine(controls, "请点击与中间图案相同的图案!");
    kit::SmileyButton(controls, [&game] { game.SmalieClick(); });
    const auto sideButton = [&](const char* name, const char* text, float y, Model side) {
        const Place place{-35, y, 220, 96, anchor::kRight};
        FilterSafe(TextButton(controls, name, text, place, [&game, side] { game.Restart(side); }).node(),
                   palette::kTeal);
    };
    sideButton("Diverge", "只练散开", -170, Model::Divergence);
    sideButton("Converge", "只练集合", -280, Model::Convergence);
    game.verdict = kit::VerdictSign::Add(controls);
}

const RegisterScene kScene("rhs_zhaoxiangtong", Scene);

}  // namespace

void Game::OnStarted() {
    kit::BeginTraining(canvas);
    score_.Show();
    move_ = QZController::Instance->move;
    move_->enableKeyBoard = true;
    // Needs move_, so it comes after the trainer is fetched. Training starts in the BySign model,
    // and the side buttons switch it later.
    Restart(Model::BySign);
}

// Leaves score_ and time_ as they are: changing the side neither clears the points nor gives more
// time.
void Game::Restart(Model side) {
    QZController::StartTime();
    move_->RestartCycle();
    move_->model = side;
    TipsController::Play(kSmileyTip);
    RefreshAnimal();
}

void Game::SmalieClick() {
    move_->ButtonReset();
    move_->StartQueue();
    TipsController::Play(kSmileyTip);
}

void Game::RefreshAnimal() {
    // A copy, so the shuffle leaves the constant sets alone.
    auto animals = Random().Pick(kSets);
    Random().Shuffle(animals);
    for (int place = 0; place < kPlaces; ++place)
        animalObjList[place]->sprite = fmt::format("emoji/{}", animals[place]);
    rightPlace_ = Random().Range(0, kPlaces);
    centerAnimal->sprite = animalObjList[rightPlace_]->sprite;
    kit::Pulse(centerAnimal->node());
}

void Game::Answer(int place) {
    // Judged before RefreshAnimal draws a new rightPlace_.
    const bool right = place == rightPlace_;
    // Five points for a twin and one off for another animal, but not below zero: three right and
    // one wrong make 14, while a wrong first answer leaves 0.
    score_.Add(right ? kPoints : -kPenalty);
    verdict->Show(right);
    right ? move_->Right() : move_->Wrong();
    RefreshAnimal();
}

void Game::OnFrame() {
    // An exact comparison works here because the max below stops at exactly 0. The frame that
    // reaches it still shows "0"; the next one disables the component, so the panel opens once.
    if (time_ == 0) {
        SetEnabled(false);
        return FrameActions::OpenGameoverPanel(Outcome::Ended);
    }
    time_ = std::max(time_ - Time::delta(), 0.f);
    FrameActions::SetTimeText(ToText(FloorToInt(time_)));
}

}  // namespace orvanta::same_animal
