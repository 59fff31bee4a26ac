#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "games/kit/rope.h"
#include "rules.h"

namespace orvanta::rope_untangling {

class moveup;
class selecter;
/// The picker's type, by a name that the pins' field of the same name leaves alone.
using Picker = selecter;

/// Tags of the colliders that a tap or a pin's look below can meet.
inline constexpr const char* kPinTag = "pin";
inline constexpr const char* kHoleTag = "drop";
inline constexpr const char* kRopeTag = "otherrope";

/// The calm that wins a level: no rope touching another and no pin lifted, for long enough in a row.
struct Calm {
    float needed = 0.75f, left = 0.75f;

    /// Counts the frame's seconds down while all is calm, and starts again at any touch or lift. True once the calm
    /// has lasted.
    bool Update(float seconds, int touches, bool lifted) {
        if (touches != 0 || lifted) {
            left = needed;
            return false;
        }
        left -= seconds;
        return left <= 0;
    }
};

/// The picker: the first tap lifts a pin, a tap on a free hole then sends the lifted pin there.
class selecter : public Component {
public:
    /// The lifted pin's object, or none.
    Node lefted;
    bool leftingon = true, leftingoff = false;
    RayHit hit;

    void resetting() { lefted = Node{}; }

private:
    void OnFrame() override;
};

/// The game: a row of holes with pins, ropes between the pins, 180 seconds a level, and a level won once the ropes
/// have stopped touching one another and no pin has been lifted for 0.75 s.
class RopeGameManager : public Component {
public:
    static constexpr const char* kBestKey = "rope3D_TopScore";
    static constexpr int kSecondsALevel = 180;
    static constexpr float kCalmSeconds = 0.75f;
    /// Each rope is this much longer than the distance between its pins: a tenth, so that it sags by a fifth of its
    /// span, and ropes nested in one another hang apart.
    static constexpr float kSlack = 1.1f;
    static constexpr int kSegments = 28;
    static constexpr float kRopeRadius = 0.06f;
    /// A rope whose pin is lifted is carried clear of the others, and falls back among them only once it has come to
    /// hang still: so it settles into the shape that its pins give it, wherever it was carried across.
    static constexpr float kSettleSeconds = 1.2f;

    static inline RopeGameManager* Instance = nullptr;

    Ref<Canvas> canvas;
    /// The boards, one a level, and the object under which the shown level stands.
    std::vector<Board> levels;
    Node levelHolder;
    /// The rope and pin colours, in turn.
    std::vector<Color> ropeColors;
    Ref<Text> timeText, scoreText, levelText;
    Node resultPanel;
    Ref<AudioSource> music, clickAudio, resultAudio;
    std::vector<Asset<AudioClip>> resultAudioClips;
    Ref<Picker> picker;
    /// Hidden in the visual-stimulation stage, so that the gratings show.
    Node boardObject;
    /// The room behind the board, which grows with the view on a screen narrower than 16:9.
    Node wall;

    /// A pin is lifted or moving.
    bool lefted = false;
    /// Rope-on-rope contacts going on now.
    int intouch = 0;

    void InitLevel();
    void ShowResultPanel(bool result);
    void stillincontact() { ++intouch; }
    void onincontact() { --intouch; }
    void lefteed() { lefted = true; }
    void dropeed() { lefted = false; }
    void PlayClickSound();

    int currentLevel() const { return currentLevel_; }
    bool running() const { return start_; }
    const kit::Ropes& ropes() const { return ropes_; }
    /// The pins of the shown level, two a rope, in the order of its board.
    const std::vector<Ref<moveup>>& pins() const { return pins_; }
    const std::vector<Node>& holes() const { return holes_; }
    const Board& board() const { return levels[currentLevel_]; }
    /// The board as the pins stand, a lifted or moving pin counted in the hole that it came from.
    Board Standing() const;
    kit::Play& play() { return play_; }
    static int topScore() { return kit::Play::Best(kBestKey); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void BuildLevel(const Board& level);

    kit::Play play_;
    kit::Ropes ropes_{{.radius = kRopeRadius, .floor = 0}};
    std::vector<Ref<moveup>> pins_;
    std::vector<Node> holes_;
    std::vector<Ref<MeshRenderer>> tubes_;
    /// Per rope, the seconds until it is solid again.
    std::vector<float> settling_;
    Node levelObj_;
    int currentLevel_ = 0;
    bool start_ = false;
    /// The game's own time text follows the clock, which the first level makes.
    bool clockShown_ = false;
    Calm calm_;
};

/// A pin: lifted 0.9 by a tap, dragged or sent along the row, and set down again in a free hole.
class moveup : public Component {
public:
    static constexpr float kLift = 0.9f;
    /// How far a drag of the pointer moves the pin: the pointer's movement as a mouse axis, five degrees a unit.
    static constexpr float kAxisPerPixel = 0.1f, kDragScale = 5 * 3.14159265f / 180, kLongestDragStep = 0.5f;
    static constexpr float kArrived = 1e-10f;

    /// May be lifted.
    bool up = true;
    bool keepmoveing = false, xmov = true, dragon = false, swiped = false, upp = false, downn = false;
    Vec3 upvalue, downvalue, xmove, presentpos, droppos;
    Ref<Picker> selecter;
    RopeGameManager* decider = nullptr;
    int speed = 5;
    std::optional<RayHit> down;

    void movetop();
    void dropdown(Vec3 next);
    void reseting();
    /// Resting in a hole, neither lifted nor moving.
    bool resting() const { return up && !upp && !downn && !keepmoveing && !dragon; }

private:
    void OnCreated() override;
    void OnFrame() override;
    std::optional<RayHit> Below() const;
};

}  // namespace orvanta::rope_untangling
