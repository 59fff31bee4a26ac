#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::snake_arena {

/// Keys under which the lobby keeps the player's choice.
inline constexpr std::string_view kRoleKey = "dragonandsnake_roleIndex", kTool0Key = "dragonandsnake_tool0Index",
                                  kTool1Key = "dragonandsnake_tool1Index";
/// The camera's least half height and half width, in world units: on a 16:9 screen it shows about a third of the
/// square where food lies, so that some is nearly always in sight.
inline constexpr float kViewHalfHeight = 110, kViewHalfWidth = 170;
/// Where the ranking's rows stand, from the top, and how far apart the result's medals stand, in canvas units.
inline constexpr float kRankTop = 55, kRankStep = 40, kMedalStep = 150;

/// The scene: shows the frame around the lobby and the match, and keeps its music at the user's volume.
class dragonandsnake : public Component {
public:
    static inline dragonandsnake* Instance = nullptr;

    Ref<Canvas> canvas;
    Ref<AudioSource> music;
    /// The lawn, which steps aside for the gratings.
    Node arena;

    kit::Play& play() { return play_; }
    /// Lifts the screen over the stage's bands while the result shows, as the frame's own cards stand, so that its
    /// words stand on plain paper; and lays it back into the camera's picture, with the arena, after it.
    void LiftScreen(bool lifted);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    kit::Play play_;
    bool lifted_ = false;
};

/// The lobby: a role and two skills to choose, help, back to the game list, and the start of a match.
class DragonAndSnakeLobby : public Component {
public:
    int roleIndex = 0;
    int tool0Index = 0;
    int tool1Index = 1;
    Node foodParent, roleParent, tool0Parent, tool1Parent, howToPlay;
    Ref<Text> nickName;

    void ChangeRole();
    void ChangeTool0();
    void ChangeTool1();
    void Single();
    void Close();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void BubbleLoop();
};

/// The match screen: length, time, the two skills with their cooldowns, the mini-map, the ranking and the result.
class DragonAndSnakeGameUI : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// The match: draws what the rules hold, steers the player's snake by the pointer, and shows the screen's parts.
class DragonAndSnakeGame : public Component {
public:
    static inline DragonAndSnakeGame* Instance = nullptr;

    Match match;
    bool initUI = false;
    std::array<Template, kFoodTemplates> foodPrefabs;
    /// The snakes' bodies: one object per snake under the scene root.
    std::vector<Node> bodies;

    Ref<Text> lengthText, gameTimeText;
    Ref<Image> skill0Image, skill1Image;
    Node gameOverPanel, myPosIcon;
    std::array<Ref<Text>, 6> roleRankTexts;

    void GameOver();
    void Leave();
    /// Where the player's snake is heading for: the world point under the pointer.
    Vec2 PointerInWorld() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void FindUI();
    void MakeBodies();
    void DrawSnakes();
    void DrawFoods();
    void DrawEffects();
    void ShowRanking();
    void FollowHead();

    std::map<int, Node> foodNodes_, effectNodes_;
    int shownSorts_ = -1;
    bool over_ = false;
};

}  // namespace orvanta::snake_arena
