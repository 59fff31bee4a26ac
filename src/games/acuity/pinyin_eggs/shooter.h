#pragma once

#include "floating.h"
#include "games/kit/score.h"

namespace orvanta::pinyin_eggs {

/// The turret, its bullets and their hits, the levels and their clock.
class Shooter : public Component {
public:
    static constexpr float kBulletSpeed = 1000;

    Node turret, bornParent, tipBar, blackOut, levelPanel, startScreen;
    Ref<Text> answerText, nextText, bulletText;
    Ref<BornPrefabs> spawner;
    Ref<AudioSource> voice;

    void OnClickBtnStart();
    void OnClickBtnNextLevel();

    bool running() const { return running_; }
    /// 1 to 3; 0 on the start screen.
    int level() const { return level_; }
    int bullets() const { return bulletNum_; }
    float secondsLeft() const { return timer_; }
    std::string_view answer() const;

private:
    void OnStarted() override;
    void OnFrame() override;
    void BeginLevel();
    void CompleteLevel();
    void GameOver();
    /// One more frame's time off the level's clock, which ends the game when it runs out.
    void UpdateTimers();
    void UpdateTipsPinyin();
    void SetBullets(int count);
    void Aim();
    void Fire();
    void Hit(Node bullet, Node target);
    void HitEgg(Node egg, std::string_view pinyin);
    Routine BlackOut();
    void Say(std::string_view clip);

    int level_ = 0;
    size_t answerIndex_ = 0;
    bool running_ = false, loaded_ = true;
    int bulletNum_ = 0;
    float timer_ = 0;
    kit::Score score_;
};

}  // namespace orvanta::pinyin_eggs
