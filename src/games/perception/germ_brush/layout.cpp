/*
 * Builds the germ game's scene and fills in the manager's references. Templates for the germs, the
 * bubbles and the score popup are stored here and instantiated later, during play. Items, brush
 * and popups all live under one field, while a pill below shows time, score and target. The music
 * and the brush are left off until the manager needs them.
 */
#include "games/kit/scenery.h"
#include "germ_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::germ_brush {
namespace {

/// Items are drawn this large and shown at a quarter of it or a little more, as they pulse.
constexpr float kItemSize = 480;
/// The germs, worth more from one level to the next, and the bubbles, worth less.
constexpr struct {
    const char* sprite;
    int score;
} kGerms[] = {{"germ_green", 1}, {"germ_purple", 2}, {"germ_orange", 3}, {"germ_blue", 4}, {"germ_pink", 5}},
  kBubbles[] = {{"bubble_blue", -1}, {"bubble_pink", -2}, {"bubble_yellow", -3}, {"bubble_green", -4}};

Template Item(const char* sprite, int score) {
    return {sprite, [sprite, score](Node item) {
                // The scale is set before the item component is added, because that component
                // starts its pulse from it. At 0.25 the 480 units show as 120.
                item.Size(kItemSize, kItemSize).SetScale(Vec3{Pulse::minScale, Pulse::minScale, 1});
                item.Add<Image>(sprite);
                widgets::Pressable(item).tints = Selectable::kNoTints;
                item.Add<YCBWZGameItem>().score = score;
                // Spawn shows the copy after placing it.
                item.Hide();
            }};
}

void Popup(Node popup) {
    popup.Size(220, 90);
    auto& text = popup.Add<Text>("", 56);
    text.bold = true;
    text.outlineWidth = 3;
    text.outlineColor = palette::kInk;
    // The popup must not catch taps meant for items behind it.
    text.raycastTarget = false;
}

// Centres an icon and its number around x: for -200 the icon sits at -260 and the label at -190.
// The label stays empty until the manager writes to it.
Ref<Text> Number(Node pill, std::string name, const char* icon, float x) {
    widgets::Picture(pill, name + "Icon", icon, {x - 60, 0, 46, 46}, palette::kInk);
    return widgets::Label(pill, std::move(name), "", {x + 10, 0, 90, 60}, {.size = 36, .color = palette::kInk});
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "bathroom").node());
    auto& game = root.Add<YCBWZGameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.bgmAudioSource = kit::AddMusic(root, "music/germ_brush");
    // StartGame plays the music at the start of each level, so it is silent until then.
    game.bgmAudioSource->Stop();
    const auto effect = [&](const char* name, const char* clip) {
        auto& source = root.Child(name).Add<AudioSource>();
        source.clip = clip;
        return Ref<AudioSource>(source);
    };
    game.clickAudioSource = effect("Click", "sfx/click");
    game.shuaYaAudioSource = effect("Scrub", "scrub");
    game.shuaPaoPaoAudioSource = effect("BubbleTap", "bubble_tap");

    const Node field = widgets::Group(canvas, "Field", {0, 20, 1160, 760});
    // A tap copies an item's position to the brush, which hangs under the field instead, so this
    // group and the field must share their origin.
    game.parentTrans = widgets::Group(field, "Items");
    for (const auto& germ : kGerms) game.xiJuPrefabs.push_back(Item(germ.sprite, germ.score));
    for (const auto& bubble : kBubbles) game.paoPaoPrefabs.push_back(Item(bubble.sprite, bubble.score));
    game.textScorePrefabs = {"ScorePopup", Popup};

    game.yaShuaTrans = widgets::Group(field, "Brush", {0, 0, 10, 10});
    game.yaShuaTrans.Add<YCBWZYaShuaMove>();
    // The manager and the brush component look this node up by the name "Picture", so the name
    // must stay.
    const Node brush = widgets::Picture(game.yaShuaTrans, "Picture", "brush", {0, 0, 260, 84}).node();
    // The pivot lies near the left end, about 10 of 260 units in, so the random angle swings the
    // brush around that end. Taps pass through the picture.
    brush.SetPivot({0.04f, 0.5f}).Get<Image>().raycastTarget = false;
    // Hidden means idle; a visible brush would block the first tap.
    game.yaShuaTrans.Hide();

    const Node pill = widgets::Pill(canvas, "Info", {0, -492, 620, 84}, palette::kPaper).node();
    game.timeText = Number(pill, "Time", "icons/clock", -200);
    game.scoreText = Number(pill, "Score", "icons/star", 10);
    game.targetText = Number(pill, "Target", "icons/target", 220);
    kit::InOwnColors(pill);
}

const RegisterScene kScene("germ_brush", Scene);

}  // namespace
}  // namespace orvanta::germ_brush
