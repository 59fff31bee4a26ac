/*
 * Builds the lobby's nodes and stores those that change later in the fields of TrainingLobby,
 * which fills in their texts and switches them. BuildTrainingLobby adds that component first, then
 * passes it to the helpers for the header, the start button and the row of training types.
 * Pressing a type reaches the lobby through TrainType, while the start button calls the main scene
 * directly. The order in which cards and type buttons are created matters, because the lobby finds
 * them by child index.
 */
#include "engine/ui/layout.h"
#include "core/gaze/gaze_input.h"
#include "core/look/widgets.h"
#include "mainscene/lobby/train_type.h"
#include "mainscene/lobby/training_lobby.h"
#include "mainscene/stage_look.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr float kCardWidth = 244, kCardHeight = 310;

// Draws one look of a type button. Both looks share size and picture, and differ in the strength
// of the face, the disc and the name's colour.
Node TypeCard(Node button, const char* name, const StageLook& look, bool chosen) {
    Node card = Card(button, name, {0, 0, kCardWidth, kCardHeight}).node();
    Box(card, "Face", {0, 4, kCardWidth - 18, kCardHeight - 26},
        chosen ? look.color : palette::Lighter(look.color, 0.82f));
    Picture(card, "Disc", "ui/circle", {0, 42, 188, 188}, palette::kWhite.WithAlpha(chosen ? 1 : 0.7f));
    Picture(card, "Picture", look.picture, {0, 42, 144, 144});
    Label(card, "Name", look.name, {0, -94, kCardWidth - 36, 76},
          {.size = 40, .color = chosen ? palette::kWhite : palette::kInk});
    return card;
}

void TypeButton(Node row, TrainingLobby& lobby, int stage) {
    // Starts hidden; TrainingLobby::SetTrainTypeButton shows it if its stage is in the plan.
    Node button = Group(row, "Stage" + std::to_string(stage), {0, 0, kCardWidth, kCardHeight}).Hide();
    // The chosen look must be created before the normal one, since ChangeTrainTypeButton switches
    // them as child 0 and child 1.
    Node chosen = TypeCard(button, "Chosen", kStageLooks[stage], true).Hide().SetScale(1.1f).At(0, 18);
    Floats(chosen, 5, 2);
    Picture(chosen, "Star", "ui/gold_star", {26, 30, 88, 88, anchor::kTopRight}).node().SetAngle(-14);
    TypeCard(button, "Normal", kStageLooks[stage], false);

    auto& type = button.Add<TrainType>(lobby, stage);
    const auto choose = [&type] { type.TrainTypeChange(); };
    // A press and a gaze run the same action, so the two cannot drift apart.
    AnswerGazePress(Pressable(button, choose).node(), choose);
}

void TypeRow(Node root, TrainingLobby& lobby) {
    lobby.trainTypeButton = Group(root, "Types", {0, -285, 1400, kCardHeight});
    auto& row = lobby.trainTypeButton.Add<RowLayout>();
    row.alignment = anchor::kCenter;
    // Five cards of 244 with four gaps of 28 take 1332 of the row's 1400.
    row.spacing = 28;

    // Turns the stage-to-position mapping round, so that buttons are created in lobby order and
    // child index equals train index. If stage 3 has position 0, stageAt[0] is 3 and "Stage3"
    // becomes the first child. The mapping must be one to one within 0 to kStageCount - 1: a
    // position outside makes at() throw, and a position given twice would lose a stage.
    std::array<int, kStageCount> stageAt{};
    for (int stage = 0; stage < kStageCount; ++stage)
        stageAt.at(TreatManager::GetTrainIndexByTreatmentType(stage)) = stage;
    for (int stage : stageAt) TypeButton(lobby.trainTypeButton, lobby, stage);
}

void DayPanel(Node parent, TrainingLobby& lobby) {
    Node panel = lobby.middleTip = Panel(parent, "Today", {0, 0, 860, 290});
    Node name = Pill(panel, "Name", {40, 26, 260, 60, anchor::kTopLeft}, palette::kPurple).node();
    lobby.UserName = Label(name, "Text", "", {0, 0, 220, 56}, {.size = 32, .color = palette::kWhite});
    // The name is user data, so any markup in it is shown as plain characters.
    lobby.UserName->richText = false;

    lobby.toDayfinishCount = Label(panel, "Count", "", {-110, 58, 540, 80}, {.size = 54, .align = Align::Left});
    lobby.totalCount =
        Label(panel, "Total", "", {275, 54, 210, 60}, {.size = 34, .color = palette::kSoftInk, .align = Align::Right});
    lobby.progressBar = ProgressBar(panel, "Bar", {0, -14, 760, 40});
    Picture(panel, "Goal", "ui/gold_star", {366, -12, 72, 72});
    lobby.toDayProgress = Label(panel, "Progress", "", {-210, -76, 340, 56},
                                {.size = 34, .color = palette::Darker(palette::kGreen, 0.2f), .align = Align::Left});
    lobby.text_distance = Label(panel, "Distance", "", {175, -76, 410, 56},
                                {.size = 30, .color = palette::kSoftInk, .align = Align::Right});
}

Node GoButton(Node root, MainScene& scene) {
    const auto go = [&scene] { scene.OnGoTrainClick(); };
    Node button = TextButton(root, "GoTrain", "开始训练", {0, 10, 520, 140}, go, palette::kOrange).node();
    button.Find("Text").Stretch(140, 19, 50, 4);
    auto& hover = button.Add<GoTrain>();
    hover.Normal = Picture(button, "Normal", "icons/play", {62, 7, 66, 66, anchor::kLeft}).node();
    // Larger and yellow, this icon takes the place of Normal while GoTrain reports the pointer
    // over the button.
    hover.Enter = Picture(button, "Enter", "icons/play", {56, 7, 84, 84, anchor::kLeft}, palette::kYellow).node();
    return button;
}

}  // namespace

TrainingLobby& BuildTrainingLobby(Node root, MainScene& scene) {
    auto& lobby = root.Add<TrainingLobby>();
    Backdrop(root, "backdrops/meadow");

    // The owl and the day's panel stand side by side; without the panel the owl takes the middle.
    Node header = Group(root, "Header", {0, 245, 1400, 300});
    auto& row = header.Add<RowLayout>();
    row.alignment = anchor::kCenter;
    row.spacing = 20;
    Floats(Picture(Group(header, "Mascot", {0, 0, 270, 290}), "Owl", "ui/owl", {0, 0, 270, 290}).node(), 8);
    DayPanel(header, lobby);

    lobby.btnGoTrain = GoButton(root, scene);
    TypeRow(root, lobby);
    return lobby;
}

}  // namespace orvanta
