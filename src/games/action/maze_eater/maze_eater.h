#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::maze_eater {

inline constexpr char kHighScoreKey[] = "122-mazeeater-HighScore", kModeKey[] = "122-mazeeater-Mode",
                      kSceneKey[] = "122-mazeeater-Scene", kHighestLevelKey[] = "122-mazeeater-HighestLevel",
                      kAudioSizeKey[] = "122-mazeeater-AudioSize";

/// The eater: steps of 0.5 on the maze's grid while a direction is held, if both probes of that direction are open.
class MazeEaterEaterMove : public Component {
public:
    static constexpr int Eater_Normal = 0, Eater_Invicible = 1, Eater_Hurt = 2;
    static constexpr int m_maxLife = 10;
    static inline int m_life = m_maxLife;
    static inline int m_EaterMoveState = kMoveNone;
    static inline bool EATER_CANMOVE = true;

    /// At most `speed` × 1.25 a physics step.
    float speed = 0.4f;
    float rate1 = 1, rate2 = 0.5f, rate3 = 0.2f;
    Vec2 dest;
    int m_eaterState = Eater_Normal;
    Invincibility invincible;
    Ref<SpriteRenderer> sprite;
    Ref<Animator> animator;

    void ChangeState(int state);
    /// Both probes of the direction meet no wall: a line from each probe point back to the eater meets first a
    /// collider not named "map", or none.
    bool valid(Vec2 direction) const;
    int state() const { return m_eaterState; }

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnFrame() override;
    Routine Hurt();
};

/// Puts its point ahead of the eater in the direction that the eater's animation shows; the ambushing ghost aims there.
class MazeEaterDirPos : public Component {
public:
    Node m_dirPos;
    float m_distance = 7;

private:
    void OnFrame() override;
};

/// A dot, eaten for 1.
class MazeEaterEaterDot : public Component, public ContactListener {
    void OnTriggerEnter(const Contact& contact) override;
};

/// A super dot, eaten for 10: the ghosts flee for 5 s more.
class MazeEaterSuperDot : public Component, public ContactListener {
public:
    Ref<MazeEaterEaterMove> m_eater;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// An on-screen direction key: held, it holds its direction.
class MazeEaterDirectionKey : public Component {
public:
    static constexpr int m_up = 0, m_down = 1, m_left = 2, m_right = 3;
    int m_direction = m_up;
    void Press();
    static void Release() { MazeEaterEaterMove::m_EaterMoveState = kMoveNone; }
};

/// The knob of the on-screen stick, within the radius of its "border".
class MazeEaterUIjoysticks : public Component {
public:
    Vec3 initPosition;
    float r = 1;
    Node border;
    bool m_isDrag = false;

    void OnDragIng(Vec2 screenPoint);
    void OnDragEnd();

private:
    void OnStarted() override;
    Routine Steer();
};

/// The level's end: won once no dot is left.
class MazeEaterWinCondiction : public Component {
public:
    static inline MazeEaterWinCondiction* Instant = nullptr;
    static inline bool m_isWin = false;
    bool m_winAudioPlayed = false;
    void Death();

private:
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
};

/// A junction or corner of the maze, and the waypoints a ghost may go to from it.
class MazeEaterWayPoint : public Component {
public:
    std::vector<Node> m_nextPoint;
};

/// A ghost: its contact with the eater.
class MazeEaterGhost : public Component, public ContactListener {
public:
    static inline Node m_Restart;
    Ref<SpriteRenderer> body;
    Asset<Sprite> look, scared;

protected:
    void OnFrame() override;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// The chasing mover: from waypoint to waypoint, at each one the neighbour nearest its target, never turning back.
class MazeEaterGhostTrack : public Component {
public:
    Node m_wayPoint, m_target, m_frontPoint;
    Node m_iniWayPoint, m_iniTarget;
    /// Distance per frame at 60 frames a second, at level 10.
    float m_speed = 0.1f;
    Ref<MazeEaterEaterMove> m_eater;
    Ref<Animator> animator;

    void ChangeWayPoint();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;
};

/// Aims at the point ahead of the eater while the eater is more than 15 away.
class MazeEaterAmbushTarget : public Component {
public:
    Node m_eater, m_dirPos;

private:
    void OnFrame() override;
};

/// Aims at its leader mirrored through the point ahead of the eater while the eater is more than 15 away.
class MazeEaterFlankTrackPoint : public Component {
public:
    Node m_leader, m_flankPos, m_eater, m_trackPos;

private:
    void OnFrame() override;
};

/// Chases the eater from afar; within 15 it keeps to the corner nearest to it.
class MazeEaterCornerTrack : public Component {
public:
    Node m_eater;
    std::vector<Node> m_corner;
    bool m_caculateCorner = false;

private:
    void OnFrame() override;
};

/// The house: its ghost wanders there until the eater has eaten `m_outCount` dots.
class MazeEaterGhostOut : public Component {
public:
    std::vector<Node> m_wanderPoint;
    int m_outCount = 0;
    int index = 0;
    float m_speed = 0.1f;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// A ghost that walks a closed loop of waypoints, once a physics step, and flees while the eater is invincible.
class MazeEaterGhostMove : public Component {
public:
    std::vector<Node> m_wayPoints;
    int m_curPos = 0;
    Ref<MazeEaterEaterMove> m_eater;
    float m_speed = 0.3f;
    bool m_isToNear = false;
    Node nearWayPoint;

private:
    void OnFixedStep() override;
};

/// A ghost that walks a path of points, looking along the second one every 0.5 s.
class MazeEaterGhostNavi : public Component {
public:
    Node m_eater;
    std::vector<Vec2> path;
    float m_speed = 0.3f;
    float m_Timer = 0;

private:
    void OnFrame() override;
};

/// The house's door, which opens for the first that passes.
class MazeEaterGhostLoad : public Component, public ContactListener {
    void OnTriggerEnter(const Contact&) override { node().Find("Bar").Hide(); }
};

/// The level host: puts the level on screen, keeps the level number, and plays the sounds.
class MazeEaterGameControl : public Component {
public:
    static inline MazeEaterGameControl* intance = nullptr;
    std::vector<Template> sceneList;
    Node lastScene;
    int CurSceneNum = 1;
    Ref<AudioSource> sound, backgroundMusic;
    Node winCanvas;
    Asset<AudioClip> win, lose, chidou, penggui, chixingxing, chigui;
    Ref<Canvas> canvas;

    void SetCurentScene(int index);
    void PlayWin();
    void PlayLose();
    void PlayChidou() { PlayOnce(chidou); }
    void PlayPenggui() { PlayOnce(penggui); }
    void PlayChixingxing() { PlayOnce(chixingxing); }
    void PlayChigui() { PlayOnce(chigui); }
    void ShowWin(bool isShow);
    /// Pauses the maze while a how-to-play window is open; its close button resumes it.
    static void shuoming();
    static int GetMaxScene();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void PlayOnce(const Asset<AudioClip>& clip);

    kit::Play play_;
};

/// The score, the lives and the buttons beside the maze.
class MazeEaterGameManager : public Component {
public:
    static inline MazeEaterGameManager* Instant = nullptr;
    static inline int m_score = 0, m_highScore = 0;
    static inline bool m_paused = false, m_muted = false, m_ButtonMode = true, m_RockerMode = false;
    int m_eatedDot = 0;
    Ref<Text> m_scoreText, m_highScoreText, m_lifeText;
    Ref<Image> m_pauseButton, m_muteButton;
    Ref<Toggle> m_ButtonToggle, m_RockerToggle;
    Node settings, keys, stick, chooser, intro;

    void AddScore(int n);
    void EatDot() { ++m_eatedDot; }
    void GhostRevenge(Node ghost) { Start(Revenge(ghost)); }
    static void SaveHighScore();
    void ReStart();
    void GoHome();
    void Pause();
    void Mute();
    void OnSetting() { settings.SetActive(!settings.activeSelf()); }
    void OnButtonToggleStateChanged();
    void OnRockerToggleStateChanged();
    /// The level chooser and the introduction, as panels over the maze that pause it.
    void LoadScene();
    void GoIntroductionScene();
    void Win();
    /// Shows the direction keys or the stick, as the stored mode says; each level copy decides it afresh.
    void ShowInputMode();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Routine Revenge(Node ghost);
    void SetMode(bool keys);
};

/// The level chooser: one level up or down, within those reached.
class MazeEaterChooseLevelManager : public Component {
public:
    int m_highestLevel = 1, m_nowIndex = 1;
    Node m_advanceButton, m_retreatButton;
    Ref<Text> m_levelText;
    void Open();
    void Advanve();
    void Retreat();
    void OK();
    void GoHome();

private:
    void OnFrame() override;
    void ShowLevel();
};

/// The introduction's pages.
class MazeEaterIntroManager : public Component {
public:
    std::vector<Node> m_canvas;
    int m_curIndex = 0;
    Node m_advanceButton, m_retreateButton;
    void ShowCanvas(int index);
    void Advance() { ShowCanvas(m_curIndex + 1); }
    void Retreat() { ShowCanvas(m_curIndex - 1); }
    void GoHome();

private:
    void OnFrame() override;
};

/// The all-levels-won screen's texts.
class MazeEaterWinSceneManager : public Component {
public:
    Ref<Text> m_scoreText, m_highScoreText, m_life;

private:
    void OnEnabled() override;
};

/// The music's volume, which the slider sets in percent.
class MazeEaterBackgrounMusic : public Component {
public:
    static inline int m_audioSize = 100;
    Ref<AudioSource> m_audioSource;

private:
    void OnCreated() override;
    void OnFrame() override;
};

/// The slider of the music's volume and its number.
class MazeEaterAudioText : public Component {
public:
    Ref<Slider> m_audioSlider;
    Ref<Text> m_text;
    void ShowAudioSize();

private:
    void OnCreated() override;
};

}  // namespace orvanta::maze_eater
