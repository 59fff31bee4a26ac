#include "runner_game.h"

#include <algorithm>

#include "games/kit/game.h"
#include "treatment/treat_manager.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

/// The camera of the loadout looks at the runner.
const Vec3 kLoadoutCamera{0, 1.3f, -1.4f}, kLoadoutTurn{6, 0, 0};
constexpr float kPreviewTurnSpeed = 45;
/// The preview steps aside a little when the character wears something that the player owns.
constexpr float kOwnedAccessoriesCharacterOffset = -0.1f;

}  // namespace

// The loadout

void LoadoutState::Enter(AState*) {
    RunnerGame& game = *manager;
    game.screens.loadout.Show();
    game.sky.Show();
    // Under the stimulation the gratings take the place of the meadow.
    game.ground.SetActive(TreatManager::currentStage != 4);
    if (SteroController::CurrentCamera)
        SteroController::CurrentCamera->node().SetPosition(kLoadoutCamera).SetEuler(kLoadoutTurn);
    game.SetTune("music/lane_runner_menu");
    game.screens.runButton->interactable = false;
    game.screens.runText->text = TipsController::Text("加载中...");
    loaded = false;
    if (powerUpToUse != PowerUp::None && game.player().Owned(powerUpToUse) == 0) powerUpToUse = PowerUp::None;
    Refresh();
}

void LoadoutState::Refresh() {
    RunnerGame& game = *manager;
    PlayerData& data = game.player();
    game.BuildFigure();
    game.figure.Show();
    game.figure.SetLocalEuler({0, 0, 0});
    auto& s = game.screens;
    const std::string& name = data.characters.at(data.usedCharacter);
    s.characterName->text = TipsController::Text(name);
    const CharacterInfo* character = CharacterNamed(name);
    const bool ownsAny = character && std::ranges::any_of(character->accessories, [&](const auto& accessory) {
                             return data.OwnsAccessory(AccessoryKey(name, accessory.name));
                         });
    game.figure.SetLocalPosition(Vec3{ownsAny ? kOwnedAccessoriesCharacterOffset : 0.f, 0, 0});
    s.accessoryName->text =
        character && data.usedAccessory >= 0 && data.usedAccessory < static_cast<int>(character->accessories.size())
            ? TipsController::Text(character->accessories[data.usedAccessory].name)
            : TipsController::Text("不戴");
    if (powerUpToUse == PowerUp::None) {
        s.powerUpName->text = TipsController::Text("不带");
        s.powerUpIcon->node().Hide();
    } else {
        s.powerUpName->text = std::string(InfoOf(powerUpToUse).name) + " x" + std::to_string(data.Owned(powerUpToUse));
        s.powerUpIcon->node().Show();
        s.powerUpIcon->sprite = IconOf(powerUpToUse);
    }
    s.coins->text = std::to_string(data.coins);
    s.diamonds->text = std::to_string(data.diamonds);
}

void LoadoutState::Tick() {
    RunnerGame& game = *manager;
    if (!loaded) {
        // The characters and the theme are at hand from the first frame.
        loaded = true;
        game.screens.runButton->interactable = true;
        game.screens.runText->text = TipsController::Text("开始吧!");
    }
    game.figure.Rotate({0, kPreviewTurnSpeed * Time::delta(), 0});
    game.screens.coins->text = std::to_string(game.player().coins);
    game.screens.diamonds->text = std::to_string(game.player().diamonds);
}

void LoadoutState::StartGame() {
    PlayerData& data = manager->player();
    if (data.ftueLevel == 1) data.ftueLevel = 2;
    data.Save();
    manager->SwitchState("Game");
}

void LoadoutState::Exit(AState* to) {
    RunnerGame& game = *manager;
    game.screens.loadout.Hide();
    game.ground.Hide();
    for (const Node panel : {game.screens.shop, game.screens.missions, game.screens.leaderboard, game.screens.settings,
                             game.screens.confirmation})
        panel.Hide();
    game.figure.SetLocalEuler({0, 0, 0});
    if (SteroController::CurrentCamera)
        SteroController::CurrentCamera->node().SetPosition(kRunCamera).SetEuler(kRunTurn);
    if (to != &RunStateOf(game)) return;
    auto& run = RunStateOf(game);
    run.currentModifier = std::move(currentModifier);
    currentModifier = std::make_unique<Modifier>();
    if (powerUpToUse != PowerUp::None) {
        game.player().Consume(powerUpToUse);
        game.NewRun();
        game.run().inventory = powerUpToUse;
        game.player().Save();
    }
}

// The game over

void GameOverState::Enter(AState*) {
    RunnerGame& game = *manager;
    auto& run = RunStateOf(game);
    run.CreditRun();
    run.EnterScore();
    game.play().GameOver(kit::Outcome::Lost, "游戏结束");
    game.screens.gameOver.Show();
    if (QZController::UI && QZController::UI->GameOverPanel.active())
        game.screens.gameOver.Find("Panel").At(FrameActions::MakeRoomBesideGameover().center());
    game.screens.gameOverText->text = Tr("这一局：{} 个金币，{} 颗钻石。", game.run().coins(), game.run().diamonds());
    game.SetTune("music/lane_runner_over");
}

void GameOverState::Exit(AState*) { manager->screens.gameOver.Hide(); }

void GameOverState::GoToLoadout() {
    manager->play().Continue(kit::Play::Round::New);
    manager->EndRun();
    manager->SwitchState("Loadout");
}

void GameOverState::RunAgain() {
    manager->play().Continue(kit::Play::Round::New);
    manager->EndRun();
    manager->SwitchState("Game");
}

}  // namespace orvanta::lane_runner
