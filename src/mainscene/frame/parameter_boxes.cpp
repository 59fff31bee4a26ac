/*
 * Builds the three parameter boxes in the bottom left corner and wires their buttons to the
 * trainers. The template makes each box hidden, and ShowFor() later picks the one that belongs to
 * the stage. Contrast and disparity share a minus and plus layout with a level; fusion has word
 * buttons, two of which act for as long as they are held. The buttons change state in
 * QZController, its MoveManager and AlphaManager, while the boxes keep nothing but their nodes and
 * labels.
 */
#include "mainscene/frame/parameter_boxes.h"

#include "checks/common/stereopsis_constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mainscene/frame/frame_look.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

using namespace widgets;
using Box = ParameterBoxes::Box;

constexpr float kRowHeight = 90, kLabelHeight = 52;
/// Pixels.
constexpr float kDisparityStep = 0.5f;

MoveManager& Trainer() { return *QZController::Instance->move; }

// The stored disparity and the offset move in opposite directions: a step of -0.5 lowers
// changeDisPix by 0.5 and passes +0.5 to UpLTSOffset().
void StepDisparity(float pixels) {
    QZController::changeDisPix += pixels;
    QZController::SetOffsetString2();
    QZController::UpLTSOffset(-pixels);
}

void HarderDisparity() {
    // The extra step in the bound keeps the result above |OFFSET_BG|. The frame's test starts at
    // 7: the first press gives 6.5, the second changes nothing.
    if (QZController::changeDisPix > std::abs(StereopsisCheck::OFFSET_BG) + kDisparityStep)
        StepDisparity(-kDisparityStep);
}

void EasierDisparity() {
    // At |OFFSET_START| or beyond, a press does nothing.
    if (QZController::changeDisPix < std::abs(StereopsisCheck::OFFSET_START)) StepDisparity(kDisparityStep);
}

/// A row that is as wide as its children.
RowLayout& Row(Node node, float spacing) {
    auto& row = node.Add<RowLayout>();
    row.spacing = spacing;
    row.alignment = anchor::kLeft;
    row.controlWidth = true;
    return row;
}

// Made with no width of its own, since the label's row controls the width of its children.
Text& Reading(Node label, std::string name) {
    auto& text = label.Child(std::move(name)).Size(0, kLabelHeight).Add<Text>("", 26, palette::kInk);
    text.bold = true;
    text.wrap = false;
    text.alignment = anchor::kLeft;
    return text;
}

/// The buttons come first, so that they stay under the finger while the label changes its length.
Box MakeBox(Node root, std::string name) {
    Box box;
    // Hidden until ShowFor() picks a stage, so that no box shows before one is known.
    box.root = root.Child(std::move(name)).Size(0, kRowHeight).Hide();
    Row(box.root, 6);
    box.buttons = box.root.Child("Buttons").Size(0, kRowHeight);
    // Unlike the other rows, this one leaves its children the width that they were made with.
    Row(box.buttons, 2).controlWidth = false;
    Node label = Pill(box.root, "Label", {0, 0, kLabelHeight, kLabelHeight}, frame_look::kPlate).node();
    Row(label, 24).padding = {.left = 24, .right = 24};
    box.value = Reading(label, "Value");
    return box;
}

// Minus runs `easier` and plus runs `harder`, whichever way the value itself moves: for disparity,
// plus makes the number smaller.
Box LevelBox(Node root, std::string name, Action easier, Action harder) {
    Box box = MakeBox(root, std::move(name));
    box.level = Reading(box.value->node().parent(), "Level");
    frame_look::RoundButton(box.buttons, "Minus", "icons/minus", palette::kBlue, std::move(easier));
    frame_look::RoundButton(box.buttons, "Plus", "icons/plus", palette::kOrange, std::move(harder));
    return box;
}

Node WordButton(Node row, std::string name, std::string_view word, Color crayon, Action onClick = {}) {
    // Wide enough for "Converge" at its full size.
    constexpr float kWidth = 170;
    Button& button = TextButton(row, std::move(name), word, {0, 0, kWidth, kRowHeight}, std::move(onClick));
    button.node().Find("Text").Stretch(10, 16, 10, 4).Get<Text>().fontSize = 30;
    return FilterSafe(button.node(), crayon);
}

// The trainer is looked up at every press and release rather than captured, so the button follows
// QZController if its trainer is replaced.
void Holds(Node button, void (MoveManager::*down)(), void (MoveManager::*up)()) {
    auto& events = button.Add<PointerEvents>();
    events.onDown.Add([down](const PointerEvent&) { (Trainer().*down)(); });
    events.onUp.Add([up](const PointerEvent&) { (Trainer().*up)(); });
}

Box VergenceBox(Node root) {
    Box box = MakeBox(root, "RHSParamRect");
    // Made without a click action, as press and release do the work here.
    Holds(WordButton(box.buttons, "SanKai", "散开", palette::kBlue), &MoveManager::BtnSanKaiDown,
          &MoveManager::BtnSanKaiUp);
    Holds(WordButton(box.buttons, "JiHe", "集合", palette::kBlue), &MoveManager::BtnJiHeDown, &MoveManager::BtnJiHeUp);
    WordButton(box.buttons, "Auto", "自动", palette::kGreen, [] { Trainer().ButtonAuto(); });
    WordButton(box.buttons, "Reset", "重置", palette::kOrange, [] { Trainer().ButtonReset(); });
    return box;
}

}  // namespace

void ParameterBoxes::Box::ShowControls(bool shown) const {
    buttons.SetActive(shown);
    // The fusion box never gets a level, so the reference has to be tested first.
    if (level) level->node().SetActive(shown);
}

void ParameterBoxes::ShowFor(TreatmentType stage) const {
    contrast.root.SetActive(stage == TreatmentType::SimultaneousVision);
    vergence.root.SetActive(stage == TreatmentType::FusionVision);
    disparity.root.SetActive(stage == TreatmentType::Stereopsis);
    // Undoes what CloseTTSParamRect() or CloseLTSParamRect() hid for an earlier game.
    for (const Box* box : {&contrast, &vergence, &disparity}) box->ShowControls(true);
    // Has to follow the loop, which has just shown these buttons. Without training the contrast
    // box keeps its value and level but offers nothing to press.
    contrast.buttons.SetActive(AlphaManager::IsTrained());
}

void ParameterBoxesTemplate(Node root) {
    root.Anchor(anchor::kBottomLeft).At(frame_look::kMargin, 4).Size(1400, 3 * kRowHeight);
    auto& column = root.Add<ColumnLayout>();
    column.alignment = anchor::kBottomLeft;
    column.controlWidth = true;

    auto& boxes = root.Add<ParameterBoxes>();
    boxes.contrast = LevelBox(root, "TTSParamRect", AlphaManager::DownAlpha, AlphaManager::UpAlpha);
    boxes.vergence = VergenceBox(root);
    boxes.disparity = LevelBox(root, "LTSParamRect", EasierDisparity, HarderDisparity);
}

}  // namespace orvanta
