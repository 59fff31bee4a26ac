/*
 * Builds the controls that checks have in common and lets a check wait for the user's answers in
 * coroutines. BuildControls comes first, since the methods that show something or wait use the
 * nodes it makes. Buttons, arrow pad, gamepad and keys leave their answers in button_, direction_
 * and skipped_; the waiting methods clear these, look at them frame by frame and turn them into a
 * result. The gamepad's actions are shared between the waits, so each one replaces them with its
 * own.
 */
#include "games/kit/check_screen.h"

#include "checks/common/all_check.h"
#include "checks/common/distance_option.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/look/filter_safe.h"
#include "engine/ui/dropdown.h"
#include "games/kit/feedback.h"

namespace orvanta::kit {
namespace {

using namespace widgets;
using Pad = JoystickWatcher;

// Tried in this order until one matches, so Up wins when two keys change in the same frame.
constexpr std::pair<Key, Direction> kKeys[] = {{Key::Up, Direction::Up},
                                               {Key::Down, Direction::Down},
                                               {Key::Left, Direction::Left},
                                               {Key::Right, Direction::Right}};

Node WordButton(Node parent, const char* name, const char* text, Place place, Color color, Action action = {}) {
    return FilterSafe(TextButton(parent, name, text, place, std::move(action)).node(), color);
}

/// A hidden dialog with the children "Picture" and "Text".
Node Sheet(Node canvas, const char* name) {
    const Node panel = Dialog(canvas, name, "", {1240, 640});
    Picture(panel, "Picture", "ui/owl", {-420, 70, 280, 300});
    Label(panel, "Text", "", {160, 80, 860, 340}, {.size = 44});
    // Returns the panel's parent, so paths from a sheet start with "Panel/", and showing or hiding
    // the sheet takes the whole dialog along.
    return panel.parent().Hide();
}

Text& TextOf(Node sheet) { return sheet.Find("Panel/Text").Get<Text>(); }
constexpr Place Below(float x) { return {x, 56, 380, 120, anchor::kBottom}; }

}  // namespace

void CheckScreen::BuildControls() {
    controls_ = ScreenCanvas(node(), "Controls", 10);
    BuildBar();
    pad_ = ArrowPad(controls_, [this](Direction direction) { direction_ = direction; },
                    {-50, 230, 400, 400, anchor::kBottomRight});
    skip_ = WordButton(controls_, "Skip", "看不清", {60, 230, 280, 120, anchor::kBottomLeft}, palette::kOrange,
                       [this] { skipped_ = true; });
    // Uses both pad_ and skip_, so it has to follow their creation.
    ShowAnswerPad(false);
    BuildDialogs();
}

void CheckScreen::BuildBar() {
    const Node plate = Pill(controls_, "Status", {24, -20, 900, 84, anchor::kTopLeft}, palette::kPaper).node();
    status_ = Label(plate, "Text", "", {0, 0, 840, 76}, {.size = 38});

    // Qualified, because inside this class the plain name means CheckScreen::Choice.
    auto& distance = widgets::Choice(controls_, "Distance", {}, {-140, -16, 440, 92, anchor::kTopRight});
    FusionCheck::BuildDistanceOption(distance);
    // Added after the options are built, so that values set while building them don't reach this
    // handler.
    distance.onValueChanged.Add([&distance](int) { FusionCheck::OnDistanceOptionChanged(distance); });
    const auto help = [this] {
        // The prompt is read at the press, so a later SetHelp takes effect without building the
        // button again.
        help_.Show();
        TipsController::Play(helpPrompt_);
    };
    FilterSafe(IconButton(controls_, "Help", "icons/help", {-24, -12, 100, 100, anchor::kTopRight}, help).node(),
               palette::kBlue);
}

void CheckScreen::BuildDialogs() {
    help_ = Sheet(controls_, "HelpDialog");
    WordButton(help_.Find("Panel"), "Close", "知道了", Below(0), palette::kGreen, [this] { help_.Hide(); });

    instruction_ = Sheet(controls_, "Instruction");
    // Has no action of its own: OfferButtons attaches one whenever the button is offered. The same
    // goes for the two buttons of the result.
    WordButton(instruction_.Find("Panel"), "Go", "开始", Below(0), palette::kGreen);

    result_ = Sheet(controls_, "Result");
    const Node panel = result_.Find("Panel");
    Label(panel, "Countdown", "", {0, -104, 1100, 60}, {.size = 34, .bold = false});
    WordButton(panel, "Again", "重新检测", Below(-230), palette::kBlue);
    WordButton(panel, "Return", "立即返回", Below(230), palette::kGreen);
}

CheckScreen::Countdown CheckScreen::ToNextOrLobby() {
    return AllCheck::enableAllCheck ? Countdown{.text = "秒后进行下一项检测..."} : Countdown{};
}

// AllCheck::ins is touched only while the checks run as a series; a check run alone goes back to
// the main scene.
void CheckScreen::Leave() { AllCheck::enableAllCheck ? AllCheck::ins->SceneFinish() : TreatManager::BackToMain(); }

void CheckScreen::SetHelp(const std::string& text, std::string prompt) {
    TextOf(help_).text = text;
    helpPrompt_ = std::move(prompt);
}

void CheckScreen::SetStatus(const std::string& text) const { status_->text = text; }
// The prefix reaches the free function, which this member of the same name would otherwise hide,
// making the call find only itself.
void CheckScreen::ShowVerdict(bool right) const { kit::ShowVerdict(pad_, right); }

void CheckScreen::ShowAnswerPad(bool shown) const {
    pad_.SetActive(shown);
    skip_.SetActive(shown);
}

std::string CheckScreen::GlassesHint() {
    constexpr const char* kHints[] = {"请佩戴<color=blue>右蓝</color><color=red>左红</color>3D眼镜",
                                      "请佩戴<color=red>右红</color><color=blue>左蓝</color>3D眼镜",
                                      "请佩戴<color=green>右绿</color><color=red>左红</color>3D眼镜",
                                      "请佩戴<color=red>右红</color><color=green>左绿</color>3D眼镜"};
    if (SteroController::deviceType != 0) return "";
    // Read through the glasses, pure red would vanish for the eye behind the red glass, and blue or green for the
    // other: deep shades of them keep the words in their colours and dark for both eyes.
    constexpr std::pair<std::string_view, std::string_view> kDeepShades[] = {
        {"<color=red>", "<color=#8C0A22>"}, {"<color=blue>", "<color=#0E2680>"}, {"<color=green>", "<color=#0F7A35>"}};
    // modelType is the index here, so it must lie between 0 and 3. Tr gets the text with its named
    // colours, and the shades are put into what it returns.
    std::string hint = Tr(kHints[SteroController::modelType]);
    // The search goes on behind each replacement, so a tag that occurs twice is changed twice.
    for (const auto& [named, deep] : kDeepShades)
        for (size_t at = hint.find(named); at != std::string::npos; at = hint.find(named, at + deep.size()))
            hint.replace(at, named.size(), deep);
    return hint;
}

// Makes the buttons answer to clicks and to the gamepad, both by writing their index into button_.
// The list must not be empty, since the first button takes the focus, and `columns` must be at
// least 1.
void CheckScreen::OfferButtons(const std::vector<Node>& buttons, int columns) {
    JoystickMapAction::LoseFocus();
    Pad::RemovAllAction();
    button_.reset();
    stops_.clear();
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        auto& button = buttons[i].Get<Button>();
        // The same buttons are offered again and again; without this each round would add one more
        // handler for this screen.
        button.onClick.Remove(*this);
        button.onClick.Add(*this, [this, i] { button_ = i; });
        stops_.push_back(JoystickMapAction::Init(
            {}, {}, [this, i] { button_ = i; }, buttons[i]));
    }
    // A single row is a ring; a grid ends at its edges.
    const bool ring = columns == count;
    // A second loop, since a stop can only be linked once all exist. Two buttons in 2 columns form
    // a ring, where left of 0 is (0 + 2 - 1) % 2 = 1. With six in 3 columns, button 2 gets no
    // right neighbour and button 4 has 1 above it.
    for (int i = 0; i < count; ++i) {
        if (ring || i % columns > 0) stops_[i]->left = stops_[(i + count - 1) % count];
        if (ring || i % columns < columns - 1) stops_[i]->right = stops_[(i + 1) % count];
        if (i >= columns) stops_[i]->up = stops_[i - columns];
        if (i + columns < count) stops_[i]->down = stops_[i + columns];
    }
    JoystickMapAction::BindMoves();
    JoystickMapAction::Focus(stops_.front());
}

// Returns the index of the pressed button in the list. The list is taken by value, so that it
// lives in the coroutine while it waits.
Task<int> CheckScreen::AwaitButton(std::vector<Node> buttons, int columns) {
    OfferButtons(buttons, columns);
    co_await Until([this] { return button_.has_value(); });
    JoystickMapAction::LoseFocus();
    Pad::RemovAllAction();
    help_.Hide();
    co_return *button_;
}

Routine CheckScreen::Instruct(std::string text, Asset<Sprite> picture) {
    TextOf(instruction_.Show()).text = std::move(text);
    instruction_.Find("Panel/Picture").Get<Image>().sprite = picture;
    const std::vector<Node> buttons{instruction_.Find("Panel/Go")};
    co_await AwaitButton(buttons, 1);
    instruction_.Hide();
    TipsController::StopPlay();
}

// Returns the chosen direction, or nothing if the user skipped. If both arrive in one frame, the
// direction counts.
Task<std::optional<Direction>> CheckScreen::AwaitDirection(KeyEdge edge) {
    const auto answer = [this](Direction direction) { return [this, direction] { direction_ = direction; }; };
    Pad::RemovAllAction();
    Pad::OnLeft = answer(Direction::Left);
    Pad::OnRight = answer(Direction::Right);
    Pad::OnUp = answer(Direction::Up);
    Pad::OnDown = answer(Direction::Down);
    Pad::OnXDown = [this] { skipped_ = true; };

    do {
        // Cleared before the frame, not after it, so that what the pads report during the frame is
        // still there for the test below. While the help is open the loop goes round again, which
        // drops answers given meanwhile.
        direction_.reset();
        skipped_ = false;
        co_await NextFrame();
        for (const auto& [key, direction] : kKeys)
            if (!direction_ && (edge == KeyEdge::Press ? Input().KeyDown(key) : Input().KeyUp(key)))
                direction_ = direction;
    } while (helpIsOpen() || (!direction_ && !skipped_));
    Pad::RemovAllAction();
    co_return direction_;
}

Task<CheckScreen::Choice> CheckScreen::ShowResult(std::string text, Countdown countdown) {
    help_.Hide();
    TextOf(result_.Show()).text = std::move(text);
    const std::vector<Node> buttons{result_.Find("Panel/Again"), result_.Find("Panel/Return")};
    OfferButtons(buttons, 2);

    // Ends once less than 1 is left, so 5 seconds last about four. Cut down, the figure is 5 for
    // the first frame and then 4 to 1; rounded, 5 stays until about 4.5. A countdown under 1 ends
    // at once as TimeUp.
    for (float left = countdown.seconds; left >= 1 && !button_; left -= Time::delta()) {
        const int shown = countdown.rounded ? RoundToInt(left) : static_cast<int>(left);
        result_.Find("Panel/Countdown").Get<Text>().text =
            Contains(countdown.text, "{0}") ? Tr(countdown.text, shown) : ToText(shown) + Tr(countdown.text);
        co_await NextFrame();
    }
    JoystickMapAction::LoseFocus();
    result_.Hide();
    // Index 0 is "Again" because it comes first in `buttons`; the two orders must agree.
    co_return !button_ ? Choice::TimeUp : *button_ == 0 ? Choice::Again : Choice::Leave;
}

}  // namespace orvanta::kit
