/*
 * Builds and runs a trial loop in which one of 26 letter layers is shown at the current disparity
 * and a row of buttons offers it among others. Scene fills the layers, the buttons and the
 * references that the component needs before it starts. Answer, reached by a button or the
 * gamepad, moves the disparity, scores, shows the verdict and deals the next trial. Symbols and
 * layers count from 1, while the buttons, the gamepad stops and the shown list count from 0.
 */
#include "hidden_letters.h"

#include "checks/common/stereopsis_constants.h"
#include "core/look/filter_safe.h"
#include "games/kit/countdown.h"
#include "games/kit/feedback.h"
#include "treatment/scene_manager.h"

namespace orvanta::hidden_letters {
namespace {

using Game = LtsBianshishibiao;

constexpr int kSymbols = 26, kSeconds = 180, kPoints = 100;
constexpr float kResultSeconds = 2;

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/starlight");
    auto& game = root.Add<Game>();

    const Node dots = ScreenCanvas(root, "Dots");
    game.gameCanvas = dots.Get<Canvas>();
    game.randomPoint = dots.Child("Layers").Add<kit::RandomPoint>();
    const Vec2 window{0, 90};
    // Must be added before the letters: it takes layer 0, which makes symbol 1 ("A") layer 1 and
    // symbol 26 ("Z") layer 26.
    game.randomPoint->Add({.texture = "dots", .position = window, .size = {1300, 900}});

    const Node controls = ScreenCanvas(root, "Controls", 10);
    Backdrop(controls, "porthole");
    const Node pad = Group(controls, "Letters", {0, -340, 1410, 150});
    auto& row = pad.Add<GridLayout>();
    row.cellSize = {150, 150};
    row.spacing = {30, 0};
    game.dPad = pad.Add<kit::RandomItemShow>();
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        const std::string letter(1, 'A' + symbol - 1);
        game.randomPoint->Add(
            {.texture = "letter_" + letter, .position = window, .size = {560, 560}, .activeSelf = false});
        const Node button =
            TextButton(pad, letter, letter, {0, 0, 150, 150}, [&game, symbol] { game.Answer(symbol); }).node();
        game.dPad->list_gos.push_back(FilterSafe(button, palette::kCrayons[symbol % std::size(palette::kCrayons)]));
    }
    game.resultObj = Label(controls, "Result", "", {720, 50, 400, 140}, {.size = 90, .outline = palette::kWhite});
    PopsUp(game.resultObj->node().Hide());
}

const RegisterScene kScene("lts_bianshishibiao", Scene);

}  // namespace

void Game::OnStarted() {
    kit::BeginStereopsis(gameCanvas, stereo_type::kRandomDots);
    // Without a timed plan the game runs its own 180 seconds; with one, OnFrame writes the plan's
    // remaining time instead.
    if (!kit::TimedPlanSecondsLeft()) {
        kit::RunGameClock(node(), kSeconds);
    }
    randomPoint->Init(kit::RandomPoint::FirstLayer::Normal);
    randomPoint->SetOffset(0, StereopsisCheck::OFFSET_BG);
    // Comes before NewTrial, which links and focuses the stops made here.
    SetUpGamepad();
    NewTrial();
}

void Game::OnFrame() {
    if (const auto seconds = kit::TimedPlanSecondsLeft()) FrameActions::SetTimeText(ToText(*seconds));
}

void Game::SetUpGamepad() {
    // The frame's callbacks are kept outside this component, so they hold a reference that they
    // test before each use.
    const Ref<Game> self = this;
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        const auto answer = [self, symbol] {
            if (self) self->Answer(symbol);
        };
        // Stops are pushed in symbol order, so stops_[k] belongs to symbol k + 1, just as
        // list_gos[k] does.
        stops_.push_back(JoystickMapAction::Init({}, {}, answer, dPad->list_gos[symbol - 1]));
    }
    JoystickMapAction::BindMoves();
    QZController::UI->EnterUIJoyStick = [self] {
        if (self) self->currNode_ = JoystickMapAction::currNode;
        JoystickMapAction::LoseFocus();
    };
    QZController::UI->BackGameJoyStick = [self] {
        JoystickMapAction::BindMoves();
        JoystickMapAction::prevNode = nullptr;
        if (self) JoystickMapAction::Focus(self->currNode_);
    };
}

void Game::NewTrial() {
    // Zero means that no letter has been dealt yet; layer 0 is the background and has to stay
    // visible.
    if (correctIndex_ != 0) randomPoint->SetActive(correctIndex_, false);
    correctIndex_ = Random().Range(1, kSymbols + 1);
    randomPoint->SetActive(correctIndex_, true);
    // Read anew for each trial, so a step earned by the last answer shows at once.
    randomPoint->SetOffset(correctIndex_, -QZController::changeDisPix);

    dPad->RePlayShowItem(correctIndex_);
    const std::vector<int>& shown = dPad->list_showIndex;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Links the offered buttons into a ring: with {2, 5, 9} shown, right leads 2 to 5 to 9 and
        // back to 2. Stops that are not offered keep old links, but no offered stop leads to them.
        const auto &stop = stops_[shown[i]], &next = stops_[shown[(i + 1) % shown.size()]];
        stop->right = next;
        next->left = stop;
    }
    currNode_ = stops_[shown.front()];
    // While the gamepad is on the frame its focus is left there; currNode_ is already set, so
    // coming back lands on the new trial's first button.
    if (QZController::UI->IsActiveJoyStick) return;
    JoystickMapAction::prevNode = nullptr;
    for (const auto& stop : stops_) stop->OnLost();
    JoystickMapAction::Focus(currNode_);
}

void Game::Answer(int symbol) {
    const bool right = symbol == correctIndex_;
    right ? steps_.Right() : steps_.Wrong();
    if (right) score_.Add(kPoints);
    ShowResult(right);
    // Last, because it replaces the correctIndex_ that the answer was judged by. A wrong answer
    // also ends the trial.
    NewTrial();
}

void Game::ShowResult(bool right) {
    kit::PlayVerdict(right);
    resultObj->text = Tr(right ? "正确" : "错误");
    resultObj->color = right ? colors::kGreen : colors::kRed;
    // Hidden first so that a verdict still on screen from a quick earlier answer appears anew.
    resultObj->node().Hide().Show();
    After(kResultSeconds, [this] { resultObj->node().Hide(); });
}

}  // namespace orvanta::hidden_letters
