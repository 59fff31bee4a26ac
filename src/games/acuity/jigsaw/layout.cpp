/*
 * Builds the jigsaw scene and hands the game the nodes it works on: the picture, its veil and the
 * table for the pieces.
 */
#include "games/kit/rules_card.h"
#include "jigsaw.h"
#include "treatment/scene_manager.h"

namespace orvanta::jigsaw {
namespace {

widgets::Place Around(Vec2 center, Vec2 size) { return {center.x, center.y, size.x, size.y}; }

void Scene(Node root) {
    auto& game = root.Add<Jigsaw>();
    const Node canvas = game.AddScenery("table", "music/puzzle");
    // This card shows 35 units around the picture and spans x from -835 to -45. The tray begins at
    // x = 5, so much wider margins would make the two overlap.
    widgets::Card(canvas, "Board", Around(kBoardCenter, kPictureSize + 70.f), palette::kBrown);
    widgets::Card(canvas, "Tray", Around(kTrayCenter, kPictureSize + 150.f), palette::Darker(palette::kTeal, 0.45f));
    game.picture = widgets::Picture(canvas, "Picture", "picture_0", Around(kBoardCenter, kPictureSize));
    game.OcclusionImg = widgets::Group(game.picture->node(), "Occlusion");
    game.OcclusionImg.Add<Image>().color = palette::kPaper.WithAlpha(0.8f);
    game.table = widgets::Group(canvas, "Table");
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("sjjx_jigsaw", Scene);

}  // namespace
}  // namespace orvanta::jigsaw
