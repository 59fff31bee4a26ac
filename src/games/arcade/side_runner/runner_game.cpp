/*
 * Runs the game on its scene nodes: it loads the title or the run, moves the blocks under a runner
 * held at one x, and carries taps, coins, distance and the fall through to the labels and the
 * result. Wujinxiaoqiu_Scenes replaces the current part whole, so a replay starts from a fresh
 * one. Within a run, the manager's GS decides whether taps and distance count, and Race sets the
 * pace that the manager hands to blocks and sky. The components reach each other through static
 * instance pointers, set in OnCreated and cleared in OnDestroyed.
 */
#include "runner_game.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "games/kit/end_menu.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"

namespace orvanta::side_runner {
namespace {

/// Where the camera looks from: the runner stands left of the middle, the ground low on the screen.
constexpr Vec3 kCameraAt{15, 3.5f, -10};
/// The pause menu's overlay.
constexpr float kPauseShade = 0.4f;

}  // namespace

// The two parts

void Wujinxiaoqiu_Scenes::OnCreated() { instance = this; }

void Wujinxiaoqiu_Scenes::OnDestroyed() {
    // Clears the pointer only while it still names this object, so one that has registered since
    // keeps its place.
    if (instance == this) instance = nullptr;
}

void Wujinxiaoqiu_Scenes::OnStarted() {
    play_.Begin(node());
    Camera& camera = *SteroController::CurrentCamera;
    camera.orthographic = true;
    camera.node().SetPosition(kCameraAt).SetRotation(Quat{1, 0, 0, 0});
    SteroController::SetOrthographicSize(CameraZoom::CameraSize);
    // Leaving for the game list forgets that a run ended, so the next visit opens with the title.
    if (QZController::UI) QZController::UI->OnQuiteGame = [] { replayStartsWithRun = false; };
    // The flag is used up as it is read: after a finished run one start goes straight to the run,
    // and the next shows the title unless another run has ended.
    LoadScene(std::exchange(replayStartsWithRun, false) ? kPlayScene : kIntroScene);
}

void Wujinxiaoqiu_Scenes::LoadScene(std::string_view name) {
    // Pause leaves the scale at 0, and a part loaded that way would stand still.
    Time::scale = 1;
    // The old part goes before the new one is built, so that two runs never compete for the static
    // instance pointers.
    if (current_) current_.DestroyNow();
    const bool run = name == kPlayScene;
    current_ = Node::Instantiate(run ? play : intro, node());
    current_.SetName(std::string(name));
    // Training time counts while the child runs, not on the title.
    play_.TrainingClock(run);
}

// The overlay

void Wujinxiaoqiu_Fade::OnStarted() {
    // Puts the full shade up at once, without waiting for the first step of the fade.
    if (fade.FadeIn_ing) Apply(fade.Fade_Max);
}

void Wujinxiaoqiu_Fade::OnFrame() {
    // The end's fade goes on behind the frame's card, which stops the game's time.
    if (const auto alpha = fade.Step(Time::unscaledDelta())) Apply(*alpha);
}

void Wujinxiaoqiu_Fade::Apply(float alpha) { Black_screen->color = Color{0, 0, 0, alpha}; }

// The sky and the lifts

void Wujinxiaoqiu_Scroll_Mapping::OnFrame() {
    // Summing the steps keeps the picture from leaping when ScrollSpeed changes, as time
    // multiplied by speed would.
    Offset += Time::delta() * ScrollSpeed;
    node().Get<MeshRenderer>().textureOffset = {Offset, 0.01f};
}

// The height at this moment becomes the bottom of the path: a lift laid at -1 with a rise of 1
// moves between -1 and 0.
void Wujinxiaoqiu_UpDown::OnStarted() { motion.Start(node().localPosition().y, rise); }

void Wujinxiaoqiu_UpDown::OnFrame() {
    // Local position, so that the lift goes on travelling with its block.
    const Vec3 at = node().localPosition();
    node().SetLocalPosition({at.x, motion.Step(at.y, Time::delta()), at.z});
}

// The runner's pictures and sounds

void Wujinxiaoqiu_Sprite_Animation::Run() {
    // Run, Jump and DoubleJump each leave just one flag set, by which OnFrame picks the pictures.
    run = true, jump = doubleJump = false;
    Run_Count = 0;
    Show(Run_Image[0]);
}

void Wujinxiaoqiu_Sprite_Animation::Jump() {
    jump = true, run = doubleJump = false;
    Jump_Count = 0;
    Show(Jump_Image[0]);
}

void Wujinxiaoqiu_Sprite_Animation::DoubleJump() {
    doubleJump = true, run = jump = false;
    D_Jump_Count = 0;
    Show(D_Jump_Image[0]);
}

const Asset<Sprite>& Wujinxiaoqiu_Sprite_Animation::shown() const { return node().Get<SpriteRenderer>().sprite; }

void Wujinxiaoqiu_Sprite_Animation::Show(const Asset<Sprite>& frame) { node().Get<SpriteRenderer>().sprite = frame; }

void Wujinxiaoqiu_Sprite_Animation::OnFrame() {
    Ani_Play_Time += Time::delta();
    if (Ani_Play_Time < Ani_Play_Speed) return;
    // Time left over is dropped, so a slow frame delays the pictures but skips none.
    Ani_Play_Time = 0;
    // A jump shows each of its frames once, from the second, and then runs again.
    const auto once = [this](const std::vector<Asset<Sprite>>& frames, int& count) {
        // With 3 pictures the count goes to 1 and 2, which are shown, then to 3, which calls Run.
        // Only the pictures return to running; the runner's status waits for the landing.
        if (++count < static_cast<int>(frames.size())) return Show(frames[count]);
        Run();
    };
    if (run) {
        Run_Count = (Run_Count + 1) % static_cast<int>(Run_Image.size());
        Show(Run_Image[Run_Count]);
    } else if (jump) {
        once(Jump_Image, Jump_Count);
    } else if (doubleJump) {
        once(D_Jump_Image, D_Jump_Count);
    }
}

// The index follows the order of Sound as the layout fills it: 0 jump, 1 coin, 2 fall. at() throws
// on an index outside the list.
void Wujinxiaoqiu_Sound_Player::Play(int index) const { kit::PlayEffect(Sound.at(index)); }

// The blocks

void Wujinxiaoqiu_Box_Loop::OnFrame() {
    const float step = Speed * Time::delta();
    for (const Node& block : {A_Zone, B_Zone})
        if (block) block.SetPosition(block.position() - Vec3{step, 0, 0});
    // A_Zone is the block to the right and B_Zone the one before it. Once A's left edge reaches x
    // 0, A takes B's role and a random block becomes the new A.
    if (!A_Zone || A_Zone.position().x > 0) return;
    // Must come before B_Zone is overwritten, or the old block would stay in the scene with no
    // handle to it.
    B_Zone.Destroy();
    B_Zone = A_Zone;
    // Under the run's own part, so that it goes when the run is reloaded or the game is left.
    A_Zone = Node::Instantiate(Box[Random().Index(Box)], node().parent());
    A_Zone.SetPosition({kBlockWidth, 0, 0}).SetRotation(node().rotation());
}

// Turns x into the block's own columns and looks for a span there: with a block at -12, x 5 is
// column 17, which a span from 15 to 20 covers. A lift answers with its present height; a gap, or
// an x outside both blocks, gives nothing.
std::optional<float> Wujinxiaoqiu_Box_Loop::FloorAt(float x) const {
    for (const Node& block : {B_Zone, A_Zone}) {
        if (!block) continue;
        const float local = x - block.position().x;
        for (const BlockFloor::Span& span : block.Get<Wujinxiaoqiu_Block>().floor.spans)
            if (local >= span.from && local <= span.to) return span.lift ? span.lift.localPosition().y : 0.f;
    }
    return std::nullopt;
}

// The runner

void Wujinxiaoqiu_Player_Move::OnCreated() { instance = this; }

void Wujinxiaoqiu_Player_Move::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

Vec2 Wujinxiaoqiu_Player_Move::velocity() const { return node().Get<Body2D>().velocity; }

void Wujinxiaoqiu_Player_Move::OnFrame() {
    // It stays where it is across the screen, whatever it touches; only the blocks move.
    const Vec3 at = node().position();
    if (at.x != kRunnerX) {
        node().SetPosition({kRunnerX, at.y, at.z});
        node().Get<Body2D>().velocity.x = 0;
    }
    const auto* game = Wujinxiaoqiu_Game_Manager::instance;
    if (!game || game->GS != Wujinxiaoqiu_GameState::Play) return;
    const bool key = Input().KeyDown(Key::Space) || Input().KeyDown(Key::Up);
    // A press on the pause button is no jump.
    const bool touch = Input().PointerDown() && !EventSystem::IsOverGraphic(Input().pointer());
    if (key || touch) Tapped();
}

void Wujinxiaoqiu_Player_Move::Tapped() {
    // The status changes with the tap itself, so a second tap finds Jump and a third finds
    // DoubleJump, which allows nothing more until OnCollisionEnter sets Run again.
    const JumpMove move = OnTap(status);
    if (move == JumpMove::None) return;
    status = move == JumpMove::Jump ? Wujinxiaoqiu_PlayerMoveStatus::Jump : Wujinxiaoqiu_PlayerMoveStatus::DoubleJump;
    // JumpLift repeats this factor of 1.5, and the bot works out its landings from it, so the two
    // must change together.
    const float power = move == JumpMove::Jump ? 1.5f * Jump_Power : Jump_Power;
    node().Get<Body2D>().AddForce({0, power});
    move == JumpMove::Jump ? animation->Jump() : animation->DoubleJump();
    sound->Play(0);
}

void Wujinxiaoqiu_Player_Move::OnCollisionEnter(const Contact&) {
    // A late touch must not bring a fallen runner back to Run, from which it could jump again.
    if (status == Wujinxiaoqiu_PlayerMoveStatus::Die) return;
    status = Wujinxiaoqiu_PlayerMoveStatus::Run;
    animation->Run();
}

void Wujinxiaoqiu_Player_Get::OnTriggerEnter(const Contact& contact) {
    if (contact.tag == "coin") {
        contact.other.Hide();
        ++Get_Coin_Count;
        if (auto* game = Wujinxiaoqiu_Game_Manager::instance) game->GETCOIN();
        sound->Play(1);
        return;
    }
    if (contact.tag != "DeathZone") return;
    Log::Info("Die");
    // One fall ends the run once, however often the zone is entered.
    if (mover->status == Wujinxiaoqiu_PlayerMoveStatus::Die) return;
    mover->status = Wujinxiaoqiu_PlayerMoveStatus::Die;
    node().Get<Body2D>().AddForce({0, -50});
    if (auto* game = Wujinxiaoqiu_Game_Manager::instance) game->GAMEOVER();
    sound->Play(2);
    fade->FadeOut();
}

void Wujinxiaoqiu_Camera_Zoom::OnFrame() {
    const auto& camera = SteroController::CurrentCamera;
    if (!camera) return;
    // Without a runner the target falls back to CameraSize. A runner at height 2 asks for 7; at
    // height 0 it asks for 5, which is kept at 5.5.
    const std::optional<float> runnerY = _player ? std::optional<float>(_player.position().y) : std::optional<float>();
    // speed is passed as the ease time, so a larger value makes the camera slower.
    SteroController::SetOrthographicSize(CameraZoom::Next(camera->orthographicSize, runnerY, Time::delta(), speed));
}

// The run

void Wujinxiaoqiu_Game_Manager::OnCreated() { instance = this; }

void Wujinxiaoqiu_Game_Manager::OnDestroyed() {
    if (QZController::UI) {
        // These actions belong to the frame's UI, so handlers kept under this object are taken off
        // before it goes.
        QZController::UI->ShowRankPanelAction.Remove(*this);
        QZController::UI->ShowTipPanelAction.Remove(*this);
    }
    if (instance == this) instance = nullptr;
}

void Wujinxiaoqiu_Game_Manager::OnStarted() {
    const Node part = node().parent();
    // The names must match those the layout gives its nodes. PlayPart fills in the labels and the
    // overlay after adding this component, so the work that needs them waits for OnStarted.
    spawner_ = part.Find("02_Box_Maker").Get<Wujinxiaoqiu_Box_Loop>();
    sky_ = part.Find("01_Sky").Get<Wujinxiaoqiu_Scroll_Mapping>();
    // The race starts from the pace set on the components, so the distance counted agrees with the
    // movement seen.
    race.GameSpeed = spawner_->Speed;
    race.ScrollSpeed = sky_->ScrollSpeed;
    fade_ = Black_screen->node().Get<Wujinxiaoqiu_Fade>();
    fade_->FadeIn();
    Gold_Label->text = FormatN0(0);
    Meter_Label->text = MeterText(0);
}

void Wujinxiaoqiu_Game_Manager::OnFrame() {
    if (GS != Wujinxiaoqiu_GameState::Play) return;
    // True only on a level up: the first, at 50 m, adds 3 to the pace and 0.1 to the sky's scroll.
    if (race.Run(Time::delta())) {
        sky_->ScrollSpeed += Race::kScrollStep;
        spawner_->Speed = race.GameSpeed;
    }
    Meter_Label->text = MeterText(race.Meter);
    // The record carries the metres of the run, whole, whenever the child leaves.
    if (const int whole = static_cast<int>(race.Meter); whole != recorded_) {
        // Keeps the last value sent, so 12.4 and 12.9 m lead to one record of 12, not one a frame.
        recorded_ = whole;
        Wujinxiaoqiu_Scenes::instance->frame().Record(whole);
    }
}

void Wujinxiaoqiu_Game_Manager::GETCOIN() {
    ++GetMoney;
    Gold_Label->text = FormatN0(static_cast<float>(GetMoney));
}

void Wujinxiaoqiu_Game_Manager::GAMEOVER() {
    if (GS == Wujinxiaoqiu_GameState::End) return;
    GS = Wujinxiaoqiu_GameState::End;
    fade_->FadeOut();
    pauseButton.Hide();
    result_Gold_Label->text = FormatN0(static_cast<float>(GetMoney));
    result_Meter_Label->text = FormatN0(race.Meter);
    const Node number = result_Meter_Label->node(), unit = result_window.Find("Panel/MeterUnit");
    // The position is the label's centre and its text starts at the left edge. At 110 and 220 wide
    // it starts at 0; a text of 90 ends at 90, and a unit 80 wide is centred at 90 + 40 + 8 = 138.
    // The text must be set before it is measured.
    const float numberEnds = number.anchoredPosition().x - number.size().x / 2 + result_Meter_Label->preferredWidth();
    unit.At(numberEnds + unit.size().x / 2 + 8, unit.anchoredPosition().y);
    kit::Play& frame = Wujinxiaoqiu_Scenes::instance->frame();
    frame.Record(static_cast<int>(race.Meter));
    // The frame's card offers the replay, which then starts with the run, and the way back to the game list.
    Wujinxiaoqiu_Scenes::replayStartsWithRun = true;
    frame.GameOver(kit::Outcome::Lost, "游戏结束");
    // Comes after GameOver, since the window is moved only if the frame's panel is already active.
    PlaceResult();
    result_window.Show();
    // It lies over the frame, so it steps aside while the frame's help or ranking is open.
    kit::StepAsideForFramePanels(*this, result_window);
}

void Wujinxiaoqiu_Game_Manager::PlaceResult() {
    // Without that panel the window stays in the middle, where the layout put it.
    if (!QZController::UI || !QZController::UI->GameOverPanel.active()) return;
    const Rect room = FrameActions::MakeRoomBesideGameover();
    result_window.Find("Panel").At(room.center().x, room.center().y);
}

void Wujinxiaoqiu_Game_Manager::Pause() {
    if (GS != Wujinxiaoqiu_GameState::Play) return;
    // A fade that still runs would lift the shade.
    fade_->fade.FadeIn_ing = fade_->fade.FadeOut_ing = false;
    Black_screen->color = Color{0, 0, 0, kPauseShade};
    GS = Wujinxiaoqiu_GameState::Pause;
    // Stops whatever moves by Time::delta(), such as blocks, sky, lifts and pictures; GS stops the
    // taps and the metres.
    Time::scale = 0;
    pauseButton.Hide();
    pauseMenu.Show();
    Wujinxiaoqiu_Scenes::instance->frame().TrainingClock(false);
}

void Wujinxiaoqiu_Game_Manager::Go() {
    // Clears the shade by hand, because Pause ended any fade that could have done it.
    Black_screen->color = Color{0, 0, 0, 0};
    Time::scale = 1;
    GS = Wujinxiaoqiu_GameState::Play;
    pauseMenu.Hide();
    pauseButton.Show();
    Wujinxiaoqiu_Scenes::instance->frame().TrainingClock(true);
}

void Wujinxiaoqiu_Game_Manager::Replay() {
    Time::scale = 1;
    // LoadScene destroys the part this manager belongs to, so nothing here may touch its members
    // afterwards. The same holds for Main.
    Wujinxiaoqiu_Scenes::instance->LoadScene(kPlayScene);
}

void Wujinxiaoqiu_Game_Manager::Main() {
    Time::scale = 1;
    Wujinxiaoqiu_Scenes::instance->LoadScene(kIntroScene);
}

// The title

void Wujinxiaoqiu_Intro_GUI_Manager::OnCreated() { instance = this; }

void Wujinxiaoqiu_Intro_GUI_Manager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void Wujinxiaoqiu_Intro_GUI_Manager::OnStarted() { fade->FadeIn(); }

void Wujinxiaoqiu_Intro_GUI_Manager::Play() {
    // A second press would start the fade and the wait over again.
    if (clickedAt_) return;
    fade->FadeOut();
    clickedAt_ = Time::unscaledElapsed();
}

void Wujinxiaoqiu_Intro_GUI_Manager::OnFrame() {
    // Waits the default length of a Fade, 2 seconds, in unscaled time like the overlay itself. An
    // overlay given another length would no longer match this wait.
    if (!clickedAt_ || Time::unscaledElapsed() - *clickedAt_ < Fade{}.Fade_Time) return;
    // Reset before loading, because this object goes with the title.
    clickedAt_.reset();
    Log::Info("gotoPlay");
    Wujinxiaoqiu_Scenes::instance->LoadScene(kPlayScene);
}

}  // namespace orvanta::side_runner
