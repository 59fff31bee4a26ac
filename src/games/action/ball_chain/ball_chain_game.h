#pragma once

#include <vector>

#include "chain.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "games/kit/play.h"
#include "paths.h"

namespace orvanta::ball_chain {

/// What lasts while the application runs: the level being played, from 0, also across reloads of the game.
struct BallChainGameData {
    static constexpr int MaxLevel = kMaxLevel;
    static inline int LevelIndex = 0;
};

/// A wait on a host component that runs its action once, unless it is stopped first.
class BallChainScheduleOnce {
public:
    static BallChainScheduleOnce Start(Component& host, std::function<void()> action, float seconds);
    void Stop();
    bool IsDoing() const;

private:
    Component* host_ = nullptr;
    std::string name_;
};

/// The six clips of the game, one at a time: each cuts the one before.
class BallChainSoundManager : public Component {
public:
    enum Clip { Destroy, Shoot, Insert, Bomb, Fail, FastMove };
    std::vector<Asset<AudioClip>> SoundFiles;

    void Play(Clip clip);

private:
    void OnCreated() override;

    Ref<AudioSource> audioSource_;
};

class BallChainGameManager;

/// Turns towards the pointer and fires the loaded ball as the press ends; loads the next 0.2 s later.
class BallChainShooter : public Component {
public:
    static constexpr float kReloadSeconds = 0.2f;

    BallChainGameManager* game = nullptr;
    Ref<SpriteRenderer> shootBall;
    BallChainBallType curBallChainBallType = BallChainBallType::Red;
    /// The first release after the shooter appears belongs to the press that opened the game.
    bool isOnClickUI = true;

    void RefrashBallType();
    void Shoot();
    bool loaded() const;
    /// The shooter's up axis turned towards a point of the world.
    void AimAt(Vec2 point);
    Vec2 up() const;

private:
    void OnEnabled() override;
    void OnFrame() override;

    BallChainScheduleOnce reload_;
};

/// The level menu, the level slot and the end of each level.
class BallChainUIManager : public Component {
public:
    static constexpr const char* kHighLevelKey = "BallChain_MaxLevel";

    BallChainGameManager* game = nullptr;
    Node canvas;
    Node selectPanel;

    /// Levels unlocked, counted from 1.
    static int HighLevel();
    void UpdateSelectSuo();
    void StartGame();
    void SetLevelText();
    /// The menu's pick of a level.
    void StartGameSelect(int level);
    void OnClickReStart();
    void OnClickNext();
    void GameOver(bool isWin);
    void OpenMenu();

private:
    void OnStarted() override;
};

/// Feeds the chain along the level's path and shows it: the balls, the shots, the removals and their sounds.
class BallChainGameManager : public Component {
public:
    Ref<Canvas> canvas;
    Node BallPool, EndPoint, Track, ShotParent, FxParent, SelectButton, ReplayButton;
    Ref<SpriteRenderer> bgRender;
    Ref<BallChainShooter> shooter;
    Ref<BallChainUIManager> ui;
    Ref<BallChainSoundManager> sound;
    Ref<AudioSource> bgAudio;
    std::vector<ChainLevel> levels;

    BallChain chain;

    static BallChainGameManager* Instance;
    BallChainGameState state() const { return chain.ballChainGameState; }
    void StartGameOnClick();
    void Stop(bool isStop);
    /// Drives the chain back for three seconds.
    void StartBack();
    void Shoot(BallChainBallType type, Vec2 from, Vec2 up);
    static Asset<Sprite> GetSpriteByBallType(BallChainBallType type);
    /// The level in play: a stored index outside the levels gives a random one.
    const ChainLevel& SelectLevel();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void ShowChain();
    void ShowShots();
    void ShowDestroyFX(Vec2 at);
    void LayTrack(const ChainLevel& level);

    std::vector<Node> ballNodes_;
    std::vector<int> shownType_;
    BallChainObjectPool<Node> shotPool_, destroyFXPool_;
    std::vector<Node> shotsShown_;
    BallChainScheduleOnce fastStart_, back_;
    int levelShown_ = -1;
    kit::Play play_;
};

}  // namespace orvanta::ball_chain
