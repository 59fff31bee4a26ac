/*
 * Builds the scene registered as "see_or_hear" and hands its nodes to the game component. Scene
 * adds the component first and then fills its fields as the parts are made: the card with its
 * pictures and the verdict sign in Stage, the reaction time in Stopwatch, the instruction line
 * last.
 */
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "go_no_go.h"
#include "treatment/scene_manager.h"

namespace orvanta::see_or_hear {
namespace {

using Game = STXLGameManager;

constexpr float kStageY = -20, kPictureSize = 330;

/// The picture of each stimulus number, drawn or from the emoji.
constexpr std::array<const char*, kStimuli> kPictures = {"stimulus_one",    "stimulus_two", "stimulus_letter_a", "",
                                                         "emoji/red-apple", "emoji/banana"};

void Stage(Node canvas, Game& game) {
    using namespace widgets;
    // The whole play area takes the response; what lies on it lets presses through.
    Pressable(Group(canvas, "ClickArea").Stretch(), [&game] { game.OnClickBgBtn(); }).tints = Selectable::kNoTints;
    // The bot taps this card, though the handler belongs to the click area behind it.
    game.stageCard = Picture(canvas, "Spot", "ui/circle", {0, kStageY, 480, 480}, palette::kPaper).node();
    Picture(game.stageCard, "Rim", "ui/ring", {0, 0, 480, 480}, palette::kYellow);
    for (int stimulus = 0; stimulus < kStimuli; ++stimulus) {
        // A stimulus without a picture leaves its place as a default node, which HidePictures
        // tests for before hiding.
        if (!*kPictures[stimulus]) continue;
        // Stored by stimulus number, since BeginTrial indexes with it. All share one spot on the
        // card and start hidden.
        game.gameItemList[stimulus] = Picture(game.stageCard, fmt::format("Item{}", stimulus), kPictures[stimulus],
                                              {0, 0, kPictureSize, kPictureSize})
                                          .node()
                                          .Hide();
    }
    game.verdict = kit::VerdictSign::Add(canvas, {430, kStageY});
}

void Stopwatch(Node canvas, Game& game) {
    using namespace widgets;
    const Node pill = Pill(canvas, "Stopwatch", {0, -430, 300, 100}, palette::kWhite).node();
    Picture(pill, "Icon", "emoji/stopwatch", {-96, 0, 80, 80});
    game.textTime = Label(pill, "Value", "0.00", {36, 0, 170, 86}, {.size = 56});
}

void Scene(Node root) {
    // The component's start uses its audio source and texts without a null test, so they must be
    // filled by then.
    auto& game = root.Add<Game>();
    game.bgmAudioSource = kit::AddMusic(root, "music/curtain_call");
    // A source apart from the music, so that StartGame can silence a stimulus while the music
    // plays on.
    game.audioSource = root.Child("Stimulus").Add<AudioSource>();
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas_stxl = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "puppet_theatre").node());
    Stage(canvas, game);
    Stopwatch(canvas, game);
    game.textTip = kit::TipLine(canvas, "");
}

const RegisterScene kScene("see_or_hear", Scene);

}  // namespace
}  // namespace orvanta::see_or_hear
