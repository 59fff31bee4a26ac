#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "games/kit/play.h"

namespace orvanta::maze_eater {

inline constexpr char kHighScoreKey[] = "122-mazeeater-HighScore", kModeKey[] = "122-mazeeater-Mode",
                      kSceneKey[] = "122-mazeeater-Scene", kHighestLevelKey[] = "122-mazeeater-HighestLevel",
                      kAudioSizeKey[] = "122-mazeeater-AudioSize";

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
