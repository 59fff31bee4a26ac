/*
 * Builds the scene registered as "pickingeggs" and hands its nodes to `EggGame`. The hens and all
 * three baskets stand in one yard and are placed from its bottom left corner. An egg and a splat
 * are only described here, as templates, while both panels are built at once and kept hidden. The
 * panels' buttons call straight into the game.
 */
#include "egg_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::egg_catching {
namespace {

using namespace widgets;

/// Placed by its middle, from the yard's bottom left.
Node InYard(Node node) { return node.SetAnchors(anchor::kBottomLeft, anchor::kBottomLeft); }

void Egg(Node egg) { Picture(InYard(egg).Size(40, 52), "Shell", "emoji/egg", {0, 0, 64, 64}); }

void BrokenEgg(Node egg) { PopsUp(Picture(InYard(egg), "Splat", "broken_egg", {0, 0, 160, 70}).node()); }

/// Its first children are the eggs.
Node Basket(Node yard, std::string name, Vec2 at) {
    const Node basket = InYard(Group(yard, std::move(name), {at.x, at.y, 200, 90}));
    // The middles lie 36 apart, from -72 to 72, so eggs 64 wide overlap. They must be added before
    // the wicker, because `Scene` takes the first `kBasketHolds` children for eggs.
    for (int i = 0; i < EggGame::kBasketHolds; ++i) Picture(basket, "Egg", "emoji/egg", {(i - 2) * 36.f, 52, 64, 64});
    Picture(basket, "Wicker", "basket", {0, 0, 218, 100});
    return basket;
}

void Panels(Node canvas, EggGame& game) {
    const Node full = game.FullEggTipsPanel = PopsUp(Panel(canvas, "Full", {160, 0, 620, 320})).Hide();
    Label(full, "Text", "篮子满啦！", {0, 70, 540, 90}, {.size = 56});
    TextButton(full, "Empty", "倒出鸡蛋", {0, -55, 360, 120}, [&game] { game.DelayClearBasket(); });

    const Node success = Dialog(canvas, "Success", "过关啦！", {860, 560});
    Floats(Picture(success, "Chick", "emoji/hatching-chick", {0, 60, 200, 200}).node());
    TextButton(
        success, "Stop", "不玩了", {-190, -150, 330, 116}, [&game] { game.ReplayGame(); }, palette::kBlue);
    TextButton(success, "NextRound", "下一轮", {190, -150, 330, 116}, [&game] { game.NextGame(); });
    // The dialog's parent is kept rather than the box itself, so that whatever surrounds the box
    // is shown and hidden with it.
    game.GameSuccessPanel = success.parent().Hide();
}

void Scene(Node root) {
    kit::AddMusic(root.Child("Camera").With<Camera>(), "music/farm");
    auto& game = root.Add<EggGame>();
    game.egg_prefab = {"Egg", Egg};
    game.brokenEggAnimatePrefab = {"BrokenEgg", BrokenEgg};

    const Node canvas = ScreenCanvas(root);
    Backdrop(canvas, "farm");
    const Node yard = game.yard = Group(canvas, "Yard", {0, 0, 1920, 1080});
    for (int i = 0; i < 6; ++i) {
        // Six hens 230 apart, from x = 565 to 1715, all within the yard's 1920.
        const Node hen = Picture(yard, "Hen", "hen", {565.f + i * 230, 768, 180, 180}).node();
        game.chicken_objs.push_back(InYard(hen).SetPivot(anchor::kBottom));
    }
    game.bigBasket = Basket(yard, "BigBasket", {190, 190}).SetScale(1.5f);
    game.basketAnimata = Basket(yard, "Tipping", {340, 420}).Hide();
    game.basket_obj = Basket(yard, "Basket", {960, 175});
    game.basket_egg_grounp = game.basket_obj.children();
    // The wicker is the sixth child; cutting the list to five leaves the eggs alone.
    game.basket_egg_grounp.resize(EggGame::kBasketHolds);
    Panels(canvas, game);
}

const RegisterScene kScene("pickingeggs", Scene);

}  // namespace
}  // namespace orvanta::egg_catching
