#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::leaping_fish {

/// The pointer's picture over the sea: an open hand, and a closed one while pressed.
class Cursur : public Component {
public:
    Ref<SpriteRenderer> ViewUICursur;
    Asset<Sprite> UpMouse, DownMouse;
    /// It follows the pointer.
    bool start = false;
    /// Along the top of the screen, where the frame's buttons are, the system's pointer shows instead.
    static constexpr float kTopBand = 200;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// A splash that spreads and fades, gone after a second.
class ShuiHua : public Component {
    void OnStarted() override;
};

/// A fish that leaps out of the sea along a curve and dives back, unless the patient takes it and drags it into the
/// boat. Pressed, it stops and wriggles.
class YuTarget : public Component, public PressHandler {
public:
    static constexpr float kJumpSeconds = 2, kSideways = 4;
    /// Among the sprites: a fish in the air passes over the boat and splashes; a held one is seen over the hand.
    static constexpr int kFlyingOrder = 6, kHeldOrder = 11;

    bool IsRun = false;
    Ref<SpriteRenderer> spriteRenderer;
    Tween tweener;
    Ref<Animator> m_animPlayer;
    /// The name of the wriggle's state.
    std::string ZhengZha = "ZhengZha";
    Template shuihuaTem;

    /// Leaps from `start` after `delay` seconds, to the left or the right at random.
    void Active(Vec2 start, float delay, float height, int resolution);
    bool held() const { return held_; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnTweenStart();
    void OnTweenComplete();
    void Splash() const;
    /// Out of view, it is out of play; its jump goes on unseen.
    void LeftView();
    Vec3 PointerPoint(Vec2 screen) const;

    bool held_ = false;
};

/// A bucket on the deck: a caught fish drops into it.
class ShuiTong : public Component {
public:
    /// The picture of the fish that drops in, hidden while idle.
    Node target;
    Ref<SpriteRenderer> sp;
    Tween fullFish;
    Vec3 targetOring{};

    void AddFish(Asset<Sprite> sprite);

private:
    void OnStarted() override;
};

/// Fish leap out of the sea; the patient drags them into the boat, where each drops into the nearest bucket. Level L
/// is won by catching 5 × L fish before its 60 s run out, and the fish come faster as its time passes.
class LevelManager : public Component {
public:
    static inline LevelManager* Instance = nullptr;

    Ref<Cursur> cursur;
    Ref<Canvas> canvas;
    std::vector<Template> templates;
    /// Every fish that leapt; those gone read as empty.
    std::vector<Ref<YuTarget>> parabolas;
    /// The catch of the whole game, on the boat; and in the bar below the sea the time, the catch and the target.
    Ref<WorldText> txtScore;
    Ref<Text> txtScoreNextLevel, SubTimeUIText, armNumText;
    int armNum = 5;
    bool IsGameOver = false, IsPause = false;
    int curScore = 0, addScore = 0;
    Ref<AudioSource> sound, bgm;
    Asset<AudioClip> clickSOund;
    LevelClock clock;
    int Level = 1;
    std::vector<Ref<ShuiTong>> shuitongs;
    Node chuanHeight, chuanLeft, chuanRight;
    Ref<ShuiTong> SelectTong;
    float YuTongDistance = -1;

    /// Where fish leap from, in world units: the sea's stretch across and down the screen.
    static constexpr float kLeftmost = -4.5f, kRightmost = 4.5f, kLowest = -5, kHighest = -2;
    static constexpr float kJumpHeight = 5;
    static constexpr int kPathPoints = 6;
    static constexpr float kPlaneDistance = 100;

    void GetYuTarget();
    /// A fish was let go at `target`.
    void OnmouseUpFish(Vec3 target, Asset<Sprite> sprite);
    void AddScore();
    void ShowNext();
    void RNext();
    void ResetGame() {}
    void AppQuit() {}

    Boat boat() const;
    /// Catches count only while the game runs: neither under the level's panel nor after the end.
    bool catching() const { return !IsGameOver && !IsPause; }
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ShowScore();

    kit::Play play_;
};

}  // namespace orvanta::leaping_fish
