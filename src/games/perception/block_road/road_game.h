#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "road.h"

namespace orvanta::block_road {

/// The road game: the patient picks an open level, drags the blocks of its set into the road's gaps and lets the
/// runner go. It wins when the runner reaches the goal, and loses when the runner's head is struck or it falls.
class JMGLManager : public Component {
public:
    static inline JMGLManager* Ins = nullptr;

    /// The game's canvas, handed to the stereo rig, and the canvas whose scaler follows the screen's shape.
    Ref<Canvas> canvas, uiCanvas;
    Ref<kit::Stage3D> stage;
    /// One toggle and one lock per level, in the level selector.
    std::vector<Ref<Toggle>> togglesList;
    std::vector<Node> suoList;
    /// The level selector's dialog, and its line that asks for a level when Start is pressed with none chosen.
    Node selector, chooseHint;
    /// The runner's template and its start: it is copied under the same parent for every level.
    Template playerTemplate;
    Node playerTrans;
    /// One road per level, and the parent of the block sets, one per level in the same order.
    Node levelParent, levelSelectParent;
    std::vector<Template> blockSets;
    Node playBtnObj, selectKuangObj;
    Ref<Text> levelText;
    Ref<AudioSource> bgmAudioSource;
    /// Placed in the frame's top-right row; opens the level selector.
    Node SelectButton;

    int curGameLevel = 0, curRealLevel = 0;
    /// The run: blocks are solid and the runner goes.
    bool isCanMove = false;
    /// The objects made for the level, destroyed when the next is built.
    std::vector<Node> levelAllObjs;
    Node player, selectClone;
    bool isGameOver = false;
    /// Levels won while the scene lives.
    int score = 0;
    float screenAspect = 1;

    /// Levels 0 to `HighLevel` - 1 are open; kept on the device.
    static int HighLevel();
    static void SetHighLevel(int levels);
    static constexpr const char* kHighLevelKey = "JiMuGongLu_MaxLevel";
    static constexpr int kLevels = kRoadCount;
    /// The runner's speed, in units per second.
    static constexpr float kRunSpeed = 5;
    /// Below this the runner has fallen off the world.
    static constexpr float kFallen = -20;
    /// Degrees down from level.
    static constexpr float kCameraPitch = 12;

    void UpdateSelectSuo();
    /// The selector's start button: the last level whose toggle is on. While none is, it only asks for one.
    void StartGameSelect();
    void StartGame();
    /// The play button.
    void PlayGame();
    void GameOver(bool isWin);
    void OpenSelector();

    kit::Play& play() { return play_; }
    const Road& road() const { return roads_.at(curRealLevel); }
    /// The blocks of the level, in the set's order.
    std::vector<class JMGLMove*> blocks() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    std::vector<Road> roads_;
    kit::Play play_;
};

/// A block of a set: dragged by the pointer while the level is being built, a solid body under gravity in the run.
class JMGLMove : public Component, public ContactListener {
public:
    Ref<kit::Stage3D> camera;
    /// The cross that marks a bad place.
    Node xObj;
    Vec3 startPos;
    /// Being dragged.
    bool isCanMove = false;
    /// What the block is, for the bot and the tests.
    Shape shape;

    void ResetStartStatus();
    /// The run: solid and falling.
    void UseRigidbody();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerStay(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    /// Whether the block may not lie where it meets that: anywhere but on a wall, while the road is being built.
    static bool Blocks(const Contact& contact);

    /// How many things that are not walls it overlaps.
    int overlaps_ = 0;
};

/// On the runner, and on its head: tells the game of the level's end, once, and goes.
class JMGLCollision : public Component, public ContactListener {
private:
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
    void End(std::string_view log, bool won);
};

}  // namespace orvanta::block_road
