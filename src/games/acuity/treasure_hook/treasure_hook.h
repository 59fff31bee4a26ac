#pragma once

#include <vector>

#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "games/kit/stimulation.h"

namespace orvanta::treasure_hook {

/// The points that win the first level, and those more for each after it.
inline constexpr int kFirstTarget = 120, kTargetStep = 20;

/// One treasure of a level: its kind, and where it lies from the winch.
struct Buried {
    int kind;
    float angle;   ///< of the arm, in degrees
    float length;  ///< of the rope
};

/// A level is a row of treasures, each "<kind> <angle> <length>", apart by commas. None may touch the hook as it swings
/// before it is lowered: the hook grabs what it meets on its way down, and one that it starts inside slips past it.
std::vector<Buried> ReadLevel(kit::LevelRow& row);
/// Throws `kit::LevelError` for a level whose treasures, all but the mice, are worth less than its target.
void CheckLevels(std::string_view file, const std::vector<std::vector<Buried>>& levels);

/// Something that the hook can grab.
struct Treasure : Component {
    int points = 0;
    bool bomb = false;
};

/// The hook, the levels and their clock.
class GameManage : public Component {
public:
    enum class State { Rock, Stretch, Shorten };

    /// The arm turns about the winch, and carries the rope and the hook.
    Node arm, rope, hook;
    Node treasures, bombButton;
    Ref<Text> txtBoomNum;

    void Grab(Node object);
    /// Blows up what the hook holds.
    void UseBomb();

    State state() const { return state_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void BeginLevel();
    void CompleteLevel();
    void BtnNext();
    void Swing();
    void Lower();
    void WindBack();
    void Collect();
    void SetLength(float length);
    void SetBombs(int count);
    void GameOver(kit::Outcome outcome);

    State state_ = State::Rock;
    float angle_ = 0, swingWay_ = -1;
    float length_ = 1;
    Node held_;
    int level_ = 1, levelScore_ = kFirstTarget;
    /// The score is the points of this level, which the frame shows.
    kit::Play play_;
    /// Those of the levels completed.
    int grossScore_ = 0;
    int boomNum_ = 0;
    float times_ = 180;
};

}  // namespace orvanta::treasure_hook
