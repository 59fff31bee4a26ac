#pragma once

#include <vector>

#include "climb.h"
#include "engine/physics/body_2d.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::number_cloud {

/// One cloud of a line, with its number in coloured digits.
class NumberCloudItem : public Component {
public:
    /// The digit colours, as the cloud is made: black, green, blue, red, magenta and cyan.
    static constexpr Color kColors[] = {{0, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                        {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}};
    static constexpr int kLooks = 4;

    /// This cloud shows its line's answer.
    bool right = false;
    /// A right cloud that has not yet been scored.
    bool enble = true;

    void SetNum(int num, int answer);
    int num() const { return num_; }
    /// The digits that show, from the left; their colour is the cloud's.
    std::vector<Node> digits() const;
    Color color() const { return color_; }

private:
    int num_ = 0;
    Color color_;
};

/// A line of three clouds, one in each lane.
class NumberCloudLine : public Component {
public:
    static void Build(Node line);
    std::vector<Ref<NumberCloudItem>> cloudItems;
    /// The lane (-1, 0, 1) whose cloud shows the answer.
    int rightLane() const;
};

/// The bouncing avatar: a body in a holder that moves between the lanes and squashes as it lands.
class NumberCloudAvatarController : public Component, public ContactListener {
public:
    static constexpr float kStartHeight = 1.5f, kRestScaleY = 0.6f, kSquashScaleY = 0.45f;
    static constexpr float kCloudBounce = 11.5f, kFloorBounce = 10;

    Node holder;
    /// How to play; taps are ignored while it shows.
    Node explainPanel;
    /// 0 for a scoring landing, 1 for a wrong cloud.
    std::vector<Ref<AudioSource>> _audioClips;
    /// The game's scoring.
    std::function<void()> upCallBack;

    bool moveing() const { return moveing_; }
    bool rising() const;
    Body2D& body() const { return node().Get<Body2D>(); }

private:
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;

    void FollowWithCamera();
    void TakeTap();
    void MoveLane(float by);
    /// Squashes the holder, then sends the body up at that speed.
    void Bounce(float speed);

    bool moveing_ = false, bouncing_ = false;
};

/// Counting up cloud by cloud against the clock: only the cloud with the next number carries the avatar higher.
class NumberCloudGameManager : public Component {
public:
    static constexpr const char* kBestKey = "NumberCloud_TopScore";

    Ref<NumberCloudAvatarController> avatar;
    /// Where the lines and the backgrounds are made.
    Node lines, backgrounds;
    Template cloudItemClone, bgItemClone;
    Ref<AudioSource> music, resultAudio;
    /// For the rules card.
    Ref<Canvas> canvas;

    int currentScore() const { return play_.score(); }
    int gameTime() const { return play_.secondsLeft(); }
    bool started() const { return _start; }
    const std::vector<Ref<NumberCloudLine>>& cloudList() const { return cloudList_; }
    const std::vector<Node>& bgList() const { return bgList_; }
    static int topScore() { return kit::Play::Best(kBestKey); }
    /// For a pause control of the template: holds the avatar still in the air, or lets it go on.
    void SetPauseStatus(bool isPause);

private:
    void OnStarted() override;

    void InitLevel();
    void AddLevel();
    void Scored();
    void GameResult(bool result);

    std::vector<Ref<NumberCloudLine>> cloudList_;
    std::vector<Node> bgList_;
    int index = 0;
    bool _start = false;
    kit::Play play_;
};

}  // namespace orvanta::number_cloud
