/*
 * Draws a herd of a random size and puts its count among five neighbouring numbers on the buttons.
 * A wrong answer costs a point and leaves the herd for another try. The right one lets its button
 * fall behind a dark panel, and after a pause a routine clears the herd and begins the next turn.
 * The panel also serves as the lock that ignores answers during that pause.
 */
#include "count_animals.h"

#include <numeric>

#include "engine/physics/body_2d.h"
#include "games/kit/feedback.h"
#include "games/kit/gratings.h"
#include "treatment/scene_manager.h"

namespace orvanta::count_animals {
namespace {

using namespace widgets;

// Six columns by two rows make 12 places. ShowHerd takes one for each animal, so a count must not
// exceed 12.
constexpr int kGameSeconds = 180, kPoints = 10, kChoices = 5, kColumns = 6, kRows = 2;
constexpr float kPauseSeconds = 4;
constexpr const char* kAnimals[] = {"pig-face", "cow-face", "frog",        "panda",
                                    "fox",      "lion",     "monkey-face", "cat-face",
                                    "dog-face", "penguin",  "turtle",      "front-facing-baby-chick"};

/// The count and its four nearest neighbours, mixed by two swaps for each.
std::array<int, kChoices> ChoicesAround(int count) {
    std::array<int, kChoices> choices;
    // Begins two below the count: 7 gives 5, 6, 7, 8, 9.
    std::iota(choices.begin(), choices.end(), count - kChoices / 2);
    for (int i = 0; i < 2 * kChoices; ++i) {
        const int first = Random().Index(choices);
        // Both indexes may be the same, and that swap changes nothing. Swapping keeps the five
        // numbers distinct and the count among them.
        std::swap(choices[first], choices[Random().Index(choices)]);
    }
    return choices;
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/garden");
    auto& gratings = kit::Gratings::Add(root, camera);
    const Node canvas = kit::OwnCanvas(root, camera);
    gratings.AddCaption(canvas);
    auto& game = root.Add<Counting>();

    Label(Card(canvas, "Question", {0, 450, 620, 100}, palette::kPaper).node(), "Text", "有几只小动物？",
          {0, 4, 560, 80}, {.size = 54});
    game.animal_group = canvas.Child("Animals").At(0, 100);
    for (int i = 0; i < kChoices; ++i) {
        auto& button = TextButton(canvas, fmt::format("Answer{}", i), "", {(i - 2) * 260.f, -330, 210, 170}, {},
                                  palette::kCrayons[i]);
        // The node is captured by value, because the loop's reference ends with each turn.
        button.onClick.Add([&game, node = button.node()] { game.CheckAnswer(node); });
        // Holds the button in its place until it has been the right answer.
        AddBody2D(button.node()).simulated = false;
        game.buttons.push_back(button.node());
    }

    game.blackPanel = Shade(canvas, "BlackPanel", colors::kBlack.WithAlpha(0.55f)).Hide();
    const Node praise = PopsUp(Panel(game.blackPanel, "Praise", {0, 100, 560, 380}));
    Floats(Picture(praise, "Popper", "emoji/party-popper", {0, 55, 180, 180}).node());
    Label(praise, "Text", "数对啦！", {0, -100, 480, 100}, {.size = 68});
}

const RegisterScene kScene("countingtheanimals", Scene);

}  // namespace

void Counting::OnStarted() {
    kit::BeginStimulation();
    kit::RunGameClock(node(), kGameSeconds, kit::GameOverAt::SecondAfterZero);
    NextGame();
}

void Counting::NextGame() {
    // From 2 upwards, so that the lowest number offered is 0 and never negative.
    rightAnswer_ = Random().Range(2, 12);
    const auto choices = ChoicesAround(rightAnswer_);
    for (int i = 0; i < kChoices; ++i) buttons[i].Find("Text").Get<Text>().text = ToText(choices[i]);
    ShowHerd();
}

void Counting::ShowHerd() {
    const std::string sprite = fmt::format("emoji/{}", Random().Pick(kAnimals));
    std::array<int, kColumns * kRows> places;
    std::iota(places.begin(), places.end(), 0);
    // The first places of the shuffled list are used, so no two animals share a cell.
    Random().Shuffle(places);
    for (int i = 0; i < rightAnswer_; ++i) {
        // Column and row are measured from the grid's middle. Place 8 is column 2, row 1, and less
        // (2.5, 0.5) that is (-0.5, 0.5), so x = -140 and y = 140 before the random shift.
        const Vec2 cell = Vec2{places[i] % kColumns, places[i] / kColumns} - Vec2{kColumns - 1, kRows - 1} / 2.f;
        // Cells are 280 apart and bubbles 230 wide, which leaves 50. Two shifts of 20 towards each
        // other take 40 of it, so bubbles never touch.
        const Place place{cell.x * 280, cell.y * 280 + Random().Range(-20.f, 20.f), 230, 230};
        const Node bubble = Picture(animal_group, "Animal", "ui/circle", place, palette::kGreen).node();
        Picture(bubble, "Inside", "ui/circle", {0, 0, 210, 210}, palette::kMist);
        Picture(bubble, "Picture", sprite, {0, 0, 170, 170});
        Tween(bubble.SetScale(0)).Delay(i * 0.04f).Scale(1, 0.3f).With(Ease::OutBack);
    }
}

void Counting::CheckAnswer(Node button) {
    // Without this a second tap would score again and start a second routine beside the first.
    if (blackPanel.activeSelf()) return;
    const bool right = button.Find("Text").Get<Text>().text == ToText(rightAnswer_);
    score_.Add(right ? kPoints : -1);
    kit::ShowVerdict(button, right);
    if (right) Start(GotoNextGame(button));
}

Routine Counting::GotoNextGame(Node fallen) {
    // Must be read before the body is simulated, as the fall changes it.
    const Vec2 rest = fallen.anchoredPosition();
    auto& body = fallen.Get<Body2D>();
    body.simulated = true;
    blackPanel.Show();
    co_await Seconds(kPauseSeconds);
    // ShowHerd only adds to the group, so the old animals have to go first or they would be
    // counted with the new ones.
    animal_group.DestroyChildren();
    // Simulation ends before the button is put back, or it would go on falling from there.
    body.simulated = false;
    body.Stop();
    fallen.At(rest);
    blackPanel.Hide();
    NextGame();
}

}  // namespace orvanta::count_animals
