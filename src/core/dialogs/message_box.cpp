/*
 * Opens, stacks and closes modal boxes on one layer. `Show` instantiates a template, fills in its
 * icon, text and buttons, appends it to `BoxUnitList` and rearranges the layer; `Close` undoes
 * this and removes the box's waiting gamepad answers. Membership in that list is what makes a box
 * open, and touch, gaze and gamepad answers all check it. The static calls work through
 * `_instance`, so the layer has to be created first.
 */
#include "core/dialogs/message_box.h"

#include "core/dialogs/box_layouts.h"
#include "core/dialogs/spinner.h"
#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/gaze_input.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/scene/input.h"

namespace orvanta {
namespace {

using Style = MessageBox::Style;

bool IsOpen(Ref<MessageBoxUnit> unit) { return unit && std::ranges::count(MessageBox::BoxUnitList, unit->node()) > 0; }

/// What one button of a box does, whether it is touched or answered by gamepad.
struct Answer {
    Ref<MessageBoxUnit> unit;
    MessageBox::Action action;

    // The action runs while its box is still open, so a box that it shows is stacked above this
    // one. If the action closes its own box, the `Close` below finds it missing from the list and
    // returns.
    void operator()() const {
        if (!IsOpen(unit)) return;
        if (action) Guarded(unit->node(), action);
        MessageBox::Close(unit);
    }
};

/// A leftover answer would swallow the next press of its button.
void DropAnswersOfClosedBoxes(std::queue<JoystickWatcher::Action>& queue) {
    // Turns the queue round exactly once, with the count taken before anything is pushed, so the
    // kept entries stay in order: a, b, c with b closed becomes a, c. Entries that are not an
    // `Answer` give a null target and are kept. The front stays valid during the push, because a
    // deque keeps references when it grows at its end.
    for (size_t left = queue.size(); left > 0; --left) {
        const Answer* answer = queue.front().target<Answer>();
        if (!answer || IsOpen(answer->unit)) queue.push(std::move(queue.front()));
        queue.pop();
    }
}

void ShowLevel(Node box, MessageBox::MessageLavel level) {
    // The enum value is the child index, and None, with value 3, has no icon to match it.
    if (level != MessageBox::MessageLavel::None) box.Find("Level").ChildAt(static_cast<int>(level)).Show();
}

void ShowText(MessageBoxUnit& unit, const std::string& message) {
    constexpr int kLongText = 55;
    const bool chinese = TipsController::curr_words_key == "cn";
    Node cn = unit.node().Find("Content/TextCN").SetActive(chinese);
    Node en = unit.node().Find("Content/TextEN").SetActive(!chinese);
    unit.textMsg = (chinese ? cn : en).Get<Text>();
    unit.textMsg->text = Tr(message);
    // Counts the characters of the translated text without its markup. An English text of 54 keeps
    // the template's alignment, one of 55 goes left, and Chinese is never changed.
    if (!chinese && CharacterCount(unit.textMsg->plainText()) >= kLongText) unit.textMsg->alignment = anchor::kLeft;
}

// A box without buttons shows the spinner in their place. Actions are attached to both buttons
// whatever the style, but the gamepad queues get an answer just for a visible button, so B does
// nothing to a box that has only OK.
void ShowButtons(MessageBoxUnit& unit, const MessageBoxParam0& param) {
    constexpr float kPairOffset = 180;
    const bool hasOk = param.style != Style::None;
    const bool hasClose = param.style == Style::OKAndClose;
    Node ok = unit.btnOK->node().SetActive(hasOk);
    Node close = unit.btnClose->node().SetActive(hasClose);
    if (hasClose) {
        // Changes x and keeps the template's height. The centres end up 360 apart, which leaves 70
        // between buttons 290 wide.
        ok.At(kPairOffset, ok.anchoredPosition().y);
        close.At(-kPairOffset, close.anchoredPosition().y);
    }
    unit.node().Find("Wait").SetActive(!hasOk);

    const Answer accept{unit, param.onOKClick}, decline{unit, param.onCloseClick};
    unit.btnOK->onClick.Add(accept);
    unit.btnClose->onClick.Add(decline);
    AnswerGazePress(ok, accept);
    AnswerGazePress(close, decline);
    if (hasOk) JoystickWatcher::OnADownQueue.push(accept);
    if (hasClose) JoystickWatcher::OnBDownQueue.push(decline);
}

}  // namespace

void MessageBox::Build(Node root) {
    auto& layer = root.Add<MessageBox>();
    root.Add<Modal>();
    layer.BoxUnits = BoxLayouts();
    layer.canvas_ = widgets::ShellCanvas(root, "Canvas", widgets::order::kBoxes);
    layer.shade_ = widgets::Shade(layer.canvas_);
    layer.loading = LoadingCard(layer.canvas_, "Loading").Hide();
}

void MessageBox::OnCreated() {
    _instance = this;
    // The list is static and would otherwise carry entries over from an earlier layer.
    BoxUnitList.clear();
    node().Hide();
}

Ref<MessageBoxUnit> MessageBox::Show(const MessageBoxParam0& param) {
    const auto& layouts = _instance->BoxUnits;
    // An index outside the layouts selects the common box: with four layouts, 9 and -1 both become
    // 0.
    const bool known = param.boxUnit >= 0 && param.boxUnit < std::ssize(layouts);
    Node box = Node::Instantiate(layouts[known ? param.boxUnit : kCommonBox], _instance->canvas_);
    auto& unit = box.Get<MessageBoxUnit>();
    ShowLevel(box, param.lavel);
    ShowText(unit, param.msg);
    ShowButtons(unit, param);
    // Must come before `Arrange`, which takes the last entry as the front box.
    BoxUnitList.push_back(box);
    _instance->Arrange();
    return unit;
}

Ref<MessageBoxUnit> MessageBox::ShowMessageBox(std::string msg, Action onOKClick, Action onCloseClick, Style style,
                                               MessageLavel lavel) {
    return Show({kCommonBox, std::move(msg), std::move(onOKClick), std::move(onCloseClick), style, lavel});
}

Ref<MessageBoxUnit> MessageBox::ShowLoading() {
    return ShowMessageBox("正在同步数据...", {}, {}, Style::None, MessageLavel::Info);
}

Ref<MessageBoxUnit> MessageBox::ShowAgreeMessageBox(std::string msg, Action onOKClick, Action onCloseClick, Style style,
                                                    MessageLavel lavel) {
    return Show({kAgreementBox, std::move(msg), std::move(onOKClick), std::move(onCloseClick), style, lavel});
}

void MessageBox::Close(Ref<MessageBoxUnit> unit) {
    if (!IsOpen(unit)) return;
    // Has to precede the cleaning of the queues, which keeps the answers of boxes still in the
    // list.
    std::erase(BoxUnitList, unit->node());
    unit->node().Hide().Destroy();
    DropAnswersOfClosedBoxes(JoystickWatcher::OnADownQueue);
    DropAnswersOfClosedBoxes(JoystickWatcher::OnBDownQueue);
    _instance->Arrange();
}

void MessageBox::CloseAll() {
    // Walks a copy, because `Close` erases from the list itself.
    for (Node box : std::vector(BoxUnitList)) Close(box.Get<MessageBoxUnit>());
    CloseLoadingAni();
}

void MessageBox::ShowLoadingAni() {
    _instance->loading.Show();
    _instance->Arrange();
}

void MessageBox::CloseLoadingAni() {
    _instance->loading.Hide();
    _instance->Arrange();
}

// Moving the shade last and then the front box last leaves the shade second from the top, over
// older boxes and, while a box is open, over the loading card. With no box open, the card is the
// front and its state decides whether the layer shows. The front's own flag is read because the
// layer above it may be hidden at that moment.
void MessageBox::Arrange() {
    Node front = BoxUnitList.empty() ? loading : BoxUnitList.back();
    shade_.MoveToLast();
    front.MoveToLast();
    node().SetActive(front.activeSelf());
}

}  // namespace orvanta
