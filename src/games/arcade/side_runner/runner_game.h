#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::side_runner {

/// The title and the run are two parts of the game, loaded by name under its root in place of each other. Loading
/// one builds it afresh, so a reload starts everything again; the frame and the training clock stay.
inline constexpr std::string_view kIntroScene = "[IntroScene]", kPlayScene = "[PlayScene]";

/// Where the runner stands across the screen; the blocks come to it.
inline constexpr float kRunnerX = 9;
/// Blocks are this wide, and the next is placed here when the one in front reaches x = 0.
inline constexpr float kBlockWidth = 30;

/// The game's root: holds the frame's `Play` and whichever part is loaded.
class Wujinxiaoqiu_Scenes : public Component {
public:
    static inline Wujinxiaoqiu_Scenes* instance = nullptr;

    Template intro, play;

    /// Destroys the part that is shown and builds "[IntroScene]" or "[PlayScene]" in its place.
    void LoadScene(std::string_view name);
    Node current() const { return current_; }
    kit::Play& frame() { return play_; }

    /// Set when a run ends: the frame's replay loads the game anew, and it then starts with the run, not the title.
    static inline bool replayStartsWithRun = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    kit::Play play_;
    Node current_;
};

/// The black overlay that fades in as a part opens and out before the next one.
class Wujinxiaoqiu_Fade : public Component {
public:
    Ref<Image> Black_screen;
    Fade fade;

    void FadeIn() { fade.In(), Apply(fade.Fade_Max); }
    void FadeOut() { fade.Out(), Apply(0); }

private:
    void OnStarted() override;
    void OnFrame() override;
    void Apply(float alpha);
};

/// The sky, whose picture slides sideways.
class Wujinxiaoqiu_Scroll_Mapping : public Component {
public:
    float ScrollSpeed = Race::kScrollStart;
    float Offset = 0;

private:
    void OnFrame() override;
};

/// A lift in a gap: it sinks to its start height and rises `rise` above it, turning every `motion.Speed` seconds.
class Wujinxiaoqiu_UpDown : public Component {
public:
    UpDown motion;
    float rise = 1;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// Flips the runner's picture through the frames of its run, its jump or its jump in the air.
class Wujinxiaoqiu_Sprite_Animation : public Component {
public:
    std::vector<Asset<Sprite>> Run_Image, Jump_Image, D_Jump_Image;
    /// Seconds a frame.
    float Ani_Play_Speed = 0.08f;
    float Ani_Play_Time = 0;
    int Run_Count = 0, Jump_Count = 0, D_Jump_Count = 0;
    bool run = true, jump = false, doubleJump = false;

    void Run();
    void Jump();
    void DoubleJump();
    const Asset<Sprite>& shown() const;

private:
    void OnFrame() override;
    void Show(const Asset<Sprite>& frame);
};

/// The runner's sounds: 0 a jump, 1 a coin, 2 a fall.
class Wujinxiaoqiu_Sound_Player : public Component {
public:
    std::vector<Asset<AudioClip>> Sound;
    void Play(int index) const;
};

/// Where a block has ground, in its own x from its left end: solid ground at height 0, and lifts.
struct BlockFloor {
    struct Span {
        float from, to;
        /// The lift that carries it, or none for fixed ground.
        Node lift;
    };
    std::vector<Span> spans;
};

class Wujinxiaoqiu_Block : public Component {
public:
    BlockFloor floor;
};

/// Moves the two blocks in play to the left and, as the front one reaches x = 0, drops the one behind it and puts a
/// copy of a random template at the right.
class Wujinxiaoqiu_Box_Loop : public Component {
public:
    std::vector<Template> Box;
    Node A_Zone, B_Zone;
    float Speed = Race::kStartSpeed;

    /// The height of the ground at a world x, or none over a gap.
    std::optional<float> FloorAt(float x) const;

private:
    void OnFrame() override;
};

/// The runner: a tap or the jump key jumps, and again in the air; any touch of the ground runs on.
class Wujinxiaoqiu_Player_Move : public Component, public ContactListener {
public:
    static inline Wujinxiaoqiu_Player_Move* instance = nullptr;

    float Jump_Power = kJumpPower;
    Wujinxiaoqiu_PlayerMoveStatus status = Wujinxiaoqiu_PlayerMoveStatus::Run;
    Ref<Wujinxiaoqiu_Sprite_Animation> animation;
    Ref<Wujinxiaoqiu_Sound_Player> sound;

    void Tapped();
    /// The height of its feet, and how fast it rises.
    float feet() const { return node().position().y; }
    Vec2 velocity() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// Picks up coins and falls into the pit: tells the game manager.
class Wujinxiaoqiu_Player_Get : public Component, public ContactListener {
public:
    int Get_Coin_Count = 0;
    Ref<Wujinxiaoqiu_Player_Move> mover;
    Ref<Wujinxiaoqiu_Sound_Player> sound;
    Ref<Wujinxiaoqiu_Fade> fade;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Widens the view as the runner rises.
class Wujinxiaoqiu_Camera_Zoom : public Component {
public:
    Node _player;
    /// Seconds to ease to the target size.
    float speed = 0.5f;

private:
    void OnFrame() override;
};

/// The run: metres and coins, the pace, the pause and the end.
class Wujinxiaoqiu_Game_Manager : public Component {
public:
    static inline Wujinxiaoqiu_Game_Manager* instance = nullptr;

    Wujinxiaoqiu_GameState GS = Wujinxiaoqiu_GameState::Play;
    Race race;
    int GetMoney = 0;
    Ref<Text> Gold_Label, Meter_Label, result_Gold_Label, result_Meter_Label;
    Ref<Image> Black_screen;
    Node pauseButton, pauseMenu, result_window;

    void GETCOIN();
    void GAMEOVER();
    void Pause();
    void Go();
    /// The pause menu's and the end's: load the run or the title afresh.
    void Replay();
    void Main();

    Wujinxiaoqiu_Box_Loop& spawner() const { return *spawner_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void PlaceResult();

    Ref<Wujinxiaoqiu_Box_Loop> spawner_;
    Ref<Wujinxiaoqiu_Scroll_Mapping> sky_;
    Ref<Wujinxiaoqiu_Fade> fade_;
    int recorded_ = -1;
};

/// The title: its Play button fades to black and opens the run.
class Wujinxiaoqiu_Intro_GUI_Manager : public Component {
public:
    static inline Wujinxiaoqiu_Intro_GUI_Manager* instance = nullptr;

    Ref<Wujinxiaoqiu_Fade> fade;

    void Play();
    bool leaving() const { return clickedAt_.has_value(); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;

    std::optional<float> clickedAt_;
};

}  // namespace orvanta::side_runner
