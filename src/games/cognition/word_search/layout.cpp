#include "engine/ui/layout.h"
#include "games/kit/scenery.h"
#include "search_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::word_search {
namespace {

/// The square on its board at the left, the list of words on a card at the right; both within the middle 1440 units,
/// so that a 4:3 screen shows them whole.
constexpr widgets::Place kBoard{-250, -50, 860, 860}, kList{470, -50, 440, 860};
constexpr float kEntrySpacing = 4;

void Scene(Node root) {
    auto& game = root.Add<FindWordsGameManager>();
    game.bgmSound = kit::AddMusic(root, "music/hide_and_seek");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "park").node());

    game.grid = widgets::Picture(canvas, "Grid", "board_farm", kBoard).node();
    game.grid.Get<Image>().type = Image::Type::Sliced;
    game.letterCloneObj = {"Letter", LetterButton::Build};

    const Node list = widgets::Picture(canvas, "List", "list_card", kList).node();
    list.Get<Image>().type = Image::Type::Sliced;
    game.picture = widgets::Picture(list, "Picture", {}, {0, 300, 150, 150});
    game.wordColumn = widgets::Group(list, "Words", {0, -90, 400, 620});
    auto& column = game.wordColumn.Add<ColumnLayout>();
    column.spacing = kEntrySpacing;
    column.alignment = anchor::kTop;
    game.wordCloneObj = {"Word", WordEntry::Build};
}

const RegisterScene kScene("word_search", Scene);

}  // namespace
}  // namespace orvanta::word_search
