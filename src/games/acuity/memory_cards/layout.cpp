/*
 * Lays out the memory game: the table for the cards, the level markers and the buttons for the
 * next level and a new deal. The game fills the table and decides what is shown.
 */
#include "games/kit/rules_card.h"
#include "memory_cards.h"
#include "treatment/scene_manager.h"

namespace orvanta::memory_cards {
namespace {

Node LevelMarker(Node canvas, int stars) {
    const Node marker = widgets::Pill(canvas, "Marker", {-800, 60, 250, 96}, palette::kPaper).node();
    // Centres the row: three stars stand at -70, 0 and 70, two at -35 and 35, which needs the
    // float division.
    for (int i = 0; i < stars; ++i)
        widgets::Picture(marker, "Star", "ui/gold_star", {(i - (stars - 1) / 2.f) * 70, 0, 66, 66});
    return marker.Hide();
}

void Scene(Node root) {
    auto& game = root.Add<MemoryCards>();
    const Node canvas = game.AddScenery("picnic", "music/garden");
    game.table = widgets::Group(canvas, "Cards", {0, -10, 1280, 880});
    // Deal indexes the markers by level, so their order and number must match its levels.
    for (int stars : {1, 2, 3}) game.markers.push_back(LevelMarker(canvas, stars));
    game.btnNextLv =
        widgets::TextButton(canvas, "NextLevel", "下一关", {800, 40, 270, 110}, [&game] { game.GoLv(); }).node().Hide();
    widgets::TextButton(
        canvas, "DealAgain", "重玩本关", {800, -110, 270, 110}, [&game] { game.OnReplayLevelClick(); },
        palette::kOrange);
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("sjjx_memory_cards", Scene);

}  // namespace
}  // namespace orvanta::memory_cards
