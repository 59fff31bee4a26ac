/*
 * Runs everything around the maze: puts a copy of the level on screen, keeps score, pause and
 * input mode, and drives the panels for the level choice, the introduction and the volume. The
 * host and the manager register themselves in static pointers, and score, pause, mute and volume
 * are static too, so the panels change them directly. Levels change through SetCurentScene, whose
 * callers keep CurSceneNum in step. Progress, record and settings are kept in Preferences.
 */
#include "screens.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

#include "maze_eater.h"

namespace orvanta::maze_eater {

// The level host

void MazeEaterGameControl::shuoming() { MazeEaterGameManager::m_paused = true; }

void MazeEaterGameControl::OnCreated() {
    intance = this;
    backgroundMusic->volume = ParseFloat(Edata::GetData("Sound_BG", "0")).value_or(0);
    // The effects follow the player's effects volume; the settings key of that name is never written.
    Edata::GetData("sound_sound", "0");
    sound->volume = FrameActions::sound_sound();
    winCanvas.Hide();
    sound->clip = {};
}

void MazeEaterGameControl::OnStarted() {
    // Begin comes before SetCurentScene, which already reports the level to play_.
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { backgroundMusic->Stop(); });
    SteroController::SetOrthographicSize(35);
    winCanvas.Hide();
    SetCurentScene(CurSceneNum);
}

void MazeEaterGameControl::OnDestroyed() {
    if (intance == this) intance = nullptr;
}

// Replaces the level's copy on screen. The old copy is destroyed before the new one is made, and
// an index outside 1 to sceneList.size() leaves none. Level 1 is entry 0 of the list. Each new
// copy refills the lives; CurSceneNum is left to the caller.
void MazeEaterGameControl::SetCurentScene(int index) {
    if (lastScene) lastScene.DestroyNow();
    lastScene = {};
    if (index < 1 || index > static_cast<int>(sceneList.size())) return;
    lastScene = Node::Instantiate(sceneList[static_cast<size_t>(index - 1)], node());
    lastScene.Show();
    sound->Stop();
    backgroundMusic->Play();
    lastScene.SetLocalPosition(Vec3{0, 0, 0}).SetEuler({0, 0, 0}).SetScale(1.f);
    MazeEaterEaterMove::m_life = MazeEaterEaterMove::m_maxLife;
    play_.SetLevel(index);
    if (Manager()) Manager()->ShowInputMode();
}

void MazeEaterGameControl::PlayOnce(const Asset<AudioClip>& clip) { sound->PlayOneShot(clip); }

void MazeEaterGameControl::PlayWin() {
    PlayOnce(win);
    backgroundMusic->Stop();
}

void MazeEaterGameControl::PlayLose() {
    PlayOnce(lose);
    backgroundMusic->Stop();
}

void MazeEaterGameControl::ShowWin(bool isShow) {
    if (isShow && lastScene) lastScene.Hide();
    winCanvas.SetActive(isShow);
}

int MazeEaterGameControl::GetMaxScene() {
    const std::string stored = Preferences::GetString(kSceneKey);
    if (stored.empty()) {
        Preferences::SetString(kSceneKey, "01");
        return 1;
    }
    return ParseInt(stored).value_or(1);
}

// The manager

void MazeEaterGameManager::OnCreated() {
    Instant = this;
    // A new game starts afresh, whatever the last one left: its score and its pause.
    m_score = 0;
    m_paused = false;
    m_eatedDot = 0;
}

void MazeEaterGameManager::OnStarted() {
    AddScore(0);
    Node restart = World::FindWithTag("Restart");
    if (!restart) restart = node().parent().Find("Canvas/GameOver");
    if (restart) restart.Hide();
    MazeEaterGhost::m_Restart = restart;
    if (m_highScoreText) {
        m_highScore = Preferences::GetInt(kHighScoreKey, 0);
        m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(m_highScore);
    }
    // Keys are the default: no stored mode, or 0, means keys, and 1 means the stick. SetMode
    // writes to both toggles, so both must exist.
    if (m_ButtonToggle && m_RockerToggle) SetMode(!Preferences::HasKey(kModeKey) || Preferences::GetInt(kModeKey) == 0);
    // m_muted is static and outlasts this component, so the button and the audio sources have to
    // be told again.
    if (m_muted) {
        m_muteButton->sprite = "icons/sound_off";
        Host()->sound->mute = Host()->backgroundMusic->mute = true;
    }
    ShowInputMode();
}

void MazeEaterGameManager::OnDestroyed() {
    SaveHighScore();
    if (Instant == this) Instant = nullptr;
}

void MazeEaterGameManager::OnFrame() {
    if (m_lifeText) m_lifeText->text = "X " + std::to_string(MazeEaterEaterMove::m_life);
}

// Adding 0 just redraws the texts, as OnStarted and the chooser's OK do. The record rises with the
// score here but is stored only by SaveHighScore.
void MazeEaterGameManager::AddScore(int n) {
    m_score += n;
    m_highScore = std::max(m_highScore, m_score);
    if (m_scoreText) m_scoreText->text = std::to_string(m_score);
    if (m_highScoreText) m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(m_highScore);
    Host()->play().SetScore(m_score);
}

void MazeEaterGameManager::SaveHighScore() { kit::KeepBestScore(kHighScoreKey, m_highScore); }

void MazeEaterGameManager::ReStart() {
    // The record carries the score as it stands; the reload starts everything afresh.
    SaveHighScore();
    Host()->play().Replay();
}

void MazeEaterGameManager::GoHome() {
    SaveHighScore();
    Host()->play().Leave();
}

void MazeEaterGameManager::Pause() {
    m_paused = !m_paused;
    m_pauseButton->sprite = m_paused ? "icons/play" : "icons/pause";
}

void MazeEaterGameManager::Mute() {
    m_muted = !m_muted;
    m_muteButton->sprite = m_muted ? "icons/sound_off" : "icons/sound_on";
    Host()->sound->mute = Host()->backgroundMusic->mute = m_muted;
}

// Stores the mode but leaves the controls on screen as they are; ShowInputMode swaps them, as it
// does for each new level copy.
void MazeEaterGameManager::SetMode(bool useKeys) {
    m_ButtonMode = useKeys;
    m_RockerMode = !useKeys;
    m_ButtonToggle->isOn = useKeys;
    m_RockerToggle->isOn = !useKeys;
    Preferences::SetInt(kModeKey, useKeys ? 0 : 1);
}

void MazeEaterGameManager::OnButtonToggleStateChanged() { SetMode(m_ButtonToggle->isOn); }
void MazeEaterGameManager::OnRockerToggleStateChanged() { SetMode(!m_RockerToggle->isOn); }

void MazeEaterGameManager::ShowInputMode() {
    keys.SetActive(m_ButtonMode);
    stick.SetActive(m_RockerMode);
}

void MazeEaterGameManager::LoadScene() {
    MazeEaterEaterMove::m_life = MazeEaterEaterMove::m_maxLife;
    m_paused = true;
    chooser.Get<MazeEaterChooseLevelManager>().Open();
}

void MazeEaterGameManager::GoIntroductionScene() {
    m_paused = true;
    intro.Show();
    intro.Get<MazeEaterIntroManager>().ShowCanvas(0);
}

// Winning level 3 stores "04" and opens level 4. Winning level 10 stores "1" and shows the win
// screen instead; no new copy is made then, so the lives are not refilled before that screen reads
// them.
void MazeEaterGameManager::Win() {
    MazeEaterGameControl& host = *Host();
    const NextLevel next = AfterWinning(host.CurSceneNum);
    Preferences::SetString(kSceneKey, next.stored);
    if (next.allWon) {
        host.ShowWin(true);
        host.PlayWin();
    } else {
        host.SetCurentScene(next.level);
    }
    host.CurSceneNum = next.level;
}

Routine MazeEaterGameManager::Revenge(Node ghost) {
    co_await Seconds(10);
    // The level's copy may have been replaced during the ten seconds, and the ghost destroyed with
    // it.
    if (!ghost) co_return;
    // The origin is the middle of the ghosts' house. Moving comes before showing, so that the
    // ghost does not appear at its old place.
    ghost.SetPosition(Vec3{0, 0, 0});
    ghost.Show();
}

// The chooser, the introduction and the end

void MazeEaterChooseLevelManager::Open() {
    m_highestLevel = m_nowIndex = Preferences::GetInt(kHighestLevelKey, 1);
    node().Show();
    ShowLevel();
}

void MazeEaterChooseLevelManager::ShowLevel() {
    // The translated text is known only at run time, so fmt cannot check it while compiling; it
    // has to keep a valid placeholder for the number.
    m_levelText->text = fmt::format(fmt::runtime(TipsController::Text("第{0}关")), m_nowIndex);
    if (Host()) Host()->play().SetLevel(m_nowIndex);
}

void MazeEaterChooseLevelManager::OnFrame() {
    m_advanceButton.SetActive(m_highestLevel > 1 && m_nowIndex < m_highestLevel);
    m_retreatButton.SetActive(m_highestLevel > 1 && m_nowIndex > 1);
}

void MazeEaterChooseLevelManager::Advanve() {
    if (m_nowIndex >= m_highestLevel) return;
    ++m_nowIndex;
    ShowLevel();
}

void MazeEaterChooseLevelManager::Retreat() {
    if (m_nowIndex <= 1) return;
    --m_nowIndex;
    ShowLevel();
}

void MazeEaterChooseLevelManager::OK() {
    // The choice is stored first, as the level opened below is the stored one. Setting the score
    // to 0 before AddScore(0) makes the text show 0 while the record stays.
    Preferences::SetString(kSceneKey, StoredLevel(m_nowIndex));
    MazeEaterGameManager::m_score = 0;
    if (Manager()) Manager()->AddScore(0);
    node().Hide();
    MazeEaterGameManager::m_paused = false;
    // The loading of the stored level: its copy on screen.
    MazeEaterGameControl& host = *Host();
    host.ShowWin(false);
    host.SetCurentScene(StoredLevelNumber());
    host.CurSceneNum = StoredLevelNumber();
}

void MazeEaterChooseLevelManager::GoHome() {
    node().Hide();
    MazeEaterGameManager::m_paused = false;
    // Browsing had put the chosen number in the frame; this brings back the level in play, as
    // nothing was loaded or stored.
    if (Host()) Host()->play().SetLevel(Host()->CurSceneNum);
}

void MazeEaterIntroManager::ShowCanvas(int index) {
    // Past either end the page stays: of 4 pages, Advance from index 3 asks for 4 and gets 3. At
    // least one page is needed, as the upper bound would otherwise be -1.
    m_curIndex = std::clamp(index, 0, static_cast<int>(m_canvas.size()) - 1);
    for (int i = 0; i < static_cast<int>(m_canvas.size()); ++i)
        m_canvas[static_cast<size_t>(i)].SetActive(i == m_curIndex);
}

void MazeEaterIntroManager::OnFrame() {
    m_retreateButton.SetActive(m_curIndex > 0);
    m_advanceButton.SetActive(m_curIndex < static_cast<int>(m_canvas.size()) - 1);
}

void MazeEaterIntroManager::GoHome() {
    MazeEaterGameManager::m_paused = false;
    node().Hide();
    // While the win screen is up the level stays hidden, as ShowWin left it.
    if (Host() && Host()->lastScene && !Host()->winCanvas.activeSelf()) Host()->lastScene.Show();
}

void MazeEaterWinSceneManager::OnEnabled() {
    m_scoreText->text = TipsController::Text("通关得分：") + std::to_string(MazeEaterGameManager::m_score);
    m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(MazeEaterGameManager::m_highScore);
    m_life->text = TipsController::Text("剩余生命：") + std::to_string(MazeEaterEaterMove::m_life);
}

void MazeEaterBackgrounMusic::OnCreated() { m_audioSize = Preferences::GetInt(kAudioSizeKey, 100); }

// Set every frame, so a new m_audioSize from the slider is heard without a call between the two
// components.
void MazeEaterBackgrounMusic::OnFrame() { m_audioSource->volume = static_cast<float>(m_audioSize) / 100; }

void MazeEaterAudioText::OnCreated() {
    m_audioSlider->value = static_cast<float>(Preferences::GetInt(kAudioSizeKey, 100)) / 100;
    m_text->text = std::to_string(static_cast<int>(m_audioSlider->value * 100));
}

void MazeEaterAudioText::ShowAudioSize() {
    // The cast drops the fraction: 0.756 gives 75. The stored number serves the next start, the
    // static one the music playing now.
    const int n = static_cast<int>(m_audioSlider->value * 100);
    m_text->text = std::to_string(n);
    Preferences::SetInt(kAudioSizeKey, n);
    MazeEaterBackgrounMusic::m_audioSize = n;
}

}  // namespace orvanta::maze_eater
