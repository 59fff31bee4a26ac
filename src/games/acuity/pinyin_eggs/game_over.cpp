#include "game_over.h"

#include "engine/platform/application.h"
#include "games/kit/game.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta::pinyin_eggs {

void GameOver::OnClickBtnRestart() {
    // The upload outlives the game, and takes the record before the score is cleared.
    TreatManager::HandInRound();
    TreatManager::LastGameScore = 0;
    // Dropped without the way back through the main scene, which would hand the record in again.
    SceneManager::AbandonGame();
    SceneManager::reload_main();
}

void GameOver::OnClickBtnExit() { Application::Quit(); }

}  // namespace orvanta::pinyin_eggs
