/*
 * Builds the three scenes of the game from one function, which differ by their mode. Scene adds
 * the GameController first and sets its mode, then the helpers create nodes and store them in the
 * controller's fields: launchers, slicer, boundary, effects, board, banner and menu. Fruit, bombs
 * and power-ups are not placed but described as templates, which fill the controller's pools.
 * Board and Banner read the mode and Banner needs the fades, so the order of the steps in Scene
 * matters.
 */
#include <array>

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "fruit_game.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::fruit_slice {
namespace {

/// A fruit as it is drawn: its whole and half models, how big it flies, and the colours of its juice and flesh.
struct Look {
    // Also the start of the names of the fruit's templates, such as "apple_halves_2".
    const char* name;
    const char* model;
    const char* half;
    /// The drawing's height at scale 1; the models stand on their lowest point.
    float height;
    // Turns the model's units into the world's: the apple, 1.06 high at scale 5.5, stands 5.83
    // units tall.
    float scale;
    /// The watermelon is turned on the lathe about a level line, and lies as drawn.
    Color juice, flesh;
};

// The templates' builders keep references to these entries and run long after the loop over them,
// so the table must live as long as the program. Its order is the order of the fruit pools.
const std::array<Look, 3> kFruit{{
    {"apple", "models/apple", "models/apple_half", 1.06f, 5.5f, Color::Hex(0xfff1b8), Color::Hex(0xfbefc6)},
    {"orange", "models/orange", "models/orange_half", 0.83f, 6.f, Color::Hex(0xffa928), Color::Hex(0xffb43a)},
    {"watermelon", "models/watermelon", "models/watermelon_half", 0.8f, 6.f, Color::Hex(0xff4f62),
     Color::Hex(0xff4f62)},
}};

/// The turn of each cut class's line about the view: upright, level, and the two diagonals.
constexpr std::array<float, 4> kCutTurn{0, 90, -45, 45};

/// The model, centred on its object.
void Model(Node node, const char* model, const Look& look) {
    // A model stands on its lowest point, so it is lowered by half its scaled height, 2.915 for
    // the apple. The shift is on a child, which keeps the object's own origin at the middle, where
    // its trigger sits and it is turned.
    AddModel(node.Child("Model").At(0, -look.height * look.scale / 2, 0).SetScale(look.scale), model);
}

/// The two halves, side by side across the cut's line, their cut faces turned towards each other.
Template Halves(const Look& look, int k) {
    // `k` is the class that CutClass gives for a swipe. The lambda copies it, because the template
    // is built after this function has returned.
    return Template(std::string(look.name) + "_halves_" + std::to_string(k), [&look, k](Node holder) {
        holder.Add<DestroyGameObject>().pushChildAmount = 450;
        // Everything is laid out for an upright cut and then turned about the view. For class 1,
        // 90 degrees, the halves lie one above the other; for class 2 the cut's line leans to the
        // right, as a swipe along (1, 1) does.
        const Quat turn = FromEuler({0, 0, kCutTurn[k]});
        for (const float side : {-1.f, 1.f}) {
            const Node half = holder.Child(side < 0 ? "Left" : "Right");
            // Each half moves 0.12 of the scale off the line, 0.66 for the apple, so that a gap
            // shows at once. Its own turn about the upright axis comes first and the cut's turn
            // second; swapped, the faces of a slanted cut would not meet.
            half.SetLocalPosition(turn * Vec3{side * 0.12f * look.scale, 0, 0})
                .SetLocalRotation(turn * FromEuler({0, side * 90, 0}));
            Model(half, look.half, look);
            // A body for each half lets the two fly apart on their own.
            AddBody3D(half, 1);
        }
    });
}

/// Small pieces of flesh along the cut.
Template Gibs(const Look& look, int k) {
    return Template(std::string(look.name) + "_gibs_" + std::to_string(k), [&look, k](Node holder) {
        holder.Add<DestroyGameObject>().pushChildAmount = 500;
        const Quat turn = FromEuler({0, 0, kCutTurn[k]});
        // Three points along the upright line, slightly to either side of it; the turn carries
        // them onto the line of the cut. The -1 in depth sets them apart from the fruit's own
        // plane.
        const std::array<Vec2, 3> at{{{0.3f, -1.8f}, {-0.4f, 0}, {0.3f, 1.8f}}};
        for (size_t i = 0; i < at.size(); ++i) {
            const Node piece = holder.Child("Piece").SetLocalPosition(turn * Vec3{at[i], -1});
            // The sizes are 0.6, 0.75 and 0.9, and the middle piece takes the colour of the flesh.
            // Scaling the child leaves the piece that carries the body at scale 1.
            AddMesh(piece.Child("Mesh").SetScale(0.6f + 0.15f * static_cast<float>(i % 3)), primitives::SmallSphere(),
                    i % 2 ? look.flesh : look.juice);
            AddBody3D(piece, 1);
        }
    });
}

const Template kSplatter("splash", [](Node splash) {
    splash.Add<SplatterFade>();
    // The order of -4 puts the splash behind bombs and power-ups, whose sprites use 1 to 3, and in
    // front of the frenzy's colour at -8.
    AddSprite(splash, "splash", -4);
});

std::vector<Template> FruitKinds() {
    std::vector<Template> kinds;
    for (const Look& look : kFruit)
        kinds.emplace_back(look.name, [&look](Node fruit) {
            // Fruit shares its layer with bombs and power-ups, so the tag is what tells the two
            // groups apart.
            fruit.SetTag(kFruitTag).SetLayer(kSliceable);
            Model(fruit, look.model, look);
            // Slightly larger than the drawing: the apple's radius is 3.025, against half its
            // height of 2.915.
            AddSphereTrigger(fruit, 0.55f * look.scale);
            AddBody3D(fruit, 1);
            auto& destroy = fruit.Add<DestroyFruit>();
            for (int k = 0; k < 4; ++k) {
                // Slot `k` must hold the templates for cut class `k`, since the class of the swipe
                // is the index into both lists.
                destroy.listOfSlicesAvailable[k] = Halves(look, k);
                destroy.listOfGibsAvailable[k] = Gibs(look, k);
            }
            destroy.splatter = kSplatter;
            destroy.juice = look.juice.WithAlpha(0.85f);
        });
    return kinds;
}

/// A bomb's shell in dark pieces, and a few sparks of its fuse.
const Template kBombGibs("bomb_gibs", [](Node holder) {
    holder.Add<DestroyGameObject>().pushChildAmount = 600;
    for (int i = 0; i < 6; ++i) {
        // Six pieces at steps of 60 degrees make a ring with a radius of 1.6 units.
        const float turn = 60.f * static_cast<float>(i);
        const Node piece = holder.Child("Piece").SetLocalPosition(FromEuler({0, 0, turn}) * Vec3{0, 1.6f, -1});
        // Pieces 0 and 3 are the orange sparks, the other four are dark shell; odd pieces are 1.1
        // in size and even ones 0.9.
        AddMesh(piece.Child("Mesh").SetScale(0.9f + 0.2f * static_cast<float>(i % 2)), primitives::SmallSphere(),
                i % 3 ? Color::Hex(0x3b3550) : Color::Hex(0xff9a2e));
        AddBody3D(piece, 1);
    }
});

/// Bombs and power-ups fly with the launcher's whole force, so that they fall faster to keep within the view.
constexpr float kHeavy = 8.2f;

// The names follow the values of ObjectType. A type added to or moved within the enum needs the
// same change here and in the icons and rings below.
Template Other(ObjectType type) {
    static const char* const kNames[] = {"two_times_score", "frenzy", "freeze", "minus_ten_bomb", "game_over_bomb"};
    // The type is captured by value, since the builder runs after this call has ended.
    return Template(kNames[static_cast<int>(type)], [type](Node object) {
        object.SetTag(kBombOrPowerUpTag).SetLayer(kSliceable);
        // The coloured ring warns of the kind of bomb: red ends the game, amber takes points, and
        // the second also wears a badge.
        if (IsBomb(type)) {
            AddSprite(object.Child("Warning").At(0, 0, 0.3f).SetScale(1.3f), "ring", 1).color =
                type == ObjectType::GameOverBomb ? Color::Hex(0xff3b30) : Color::Hex(0xffa000);
            AddSprite(object.Child("Bomb"), "emoji/bomb", 2);
            if (type == ObjectType::MinusTenBomb)
                AddSprite(object.Child("Badge").At(1.8f, -1.6f, -0.2f), "minus_ten", 3);
        } else {
            // Three entries are enough because bombs took the other branch; this relies on the
            // power-ups being types 0 to 2.
            static const char* const kIcons[] = {"emoji/glowing-star", "emoji/party-popper", "emoji/snowflake"};
            static const Color kRings[] = {Color::Hex(0xffd23f), Color::Hex(0xff5fa2), Color::Hex(0x6fd0ff)};
            AddSprite(object.Child("Ring").At(0, 0, 0.3f).SetScale(1.3f), "ring", 1).color =
                kRings[static_cast<int>(type)];
            AddSprite(object.Child("Icon"), kIcons[static_cast<int>(type)], 2);
        }
        AddSphereTrigger(object, 3);
        AddBody3D(object, kHeavy);
        auto& other = object.Add<DestroyBombOrPowerUp>();
        other.oType = type;
        other.bombGibs = kBombGibs;
    });
}

/// Launchers below the view, tilted a little towards the middle, and at the sides for a frenzy.
void Launchers(Node root, GameController& game) {
    // The tilt grows with the distance from the middle, 5 degrees for every 13 units: the launcher
    // at 26 leans 10 degrees one way, the one at -26 as much the other way, and the middle one
    // stands upright.
    for (const float x : {-26.f, -13.f, 0.f, 13.f, 26.f})
        game.bottomFruitLaunchers.push_back(
            root.Child("BottomFruitLauncher").SetTag("BottomFruitLaunchers").At(x, -36, 0).SetAngle(x / 13 * 5));
    // The third number is the launcher's angle and not a depth; all of them stand at depth 0. Left
    // and right mirror each other.
    for (const Vec3& at : {Vec3{-50, -14, -58}, Vec3{50, -14, 58}, Vec3{-50, -2, -66}, Vec3{50, -2, 66}})
        game.sideFruitLaunchers.push_back(
            root.Child("SideFruitLauncher").SetTag("SideFruitLaunchers").At(at.x, at.y, 0).SetAngle(at.z));
    // Ranges for the force and the sideways part of a throw. The sides throw more weakly than the
    // bottom, 66 to 80 against 82 to 96.
    game.bottomForce = {.forceMin = 82, .forceMax = 96, .minXValue = -0.14f, .maxXValue = 0.14f};
    game.sideForce = {.forceMin = 66, .forceMax = 80, .minXValue = -0.1f, .maxXValue = 0.1f};
}

void Slicer(Node root, GameController& game) {
    const Node slicer = root.Child("Slicer");
    auto& body = AddBody3D(slicer, 0);
    // Kinematic, so that neither gravity nor a hit moves the slicer and it stays where the code
    // puts it.
    body.type = BodyType::Kinematic;
    auto& trail = slicer.Add<TrailRenderer>();
    trail.seconds = 0.16f;
    trail.startWidth = 1.4f;
    trail.startColor = colors::kWhite;
    trail.endColor = Color::Hex(0xbfe9ff).WithAlpha(0);
    // No trail is drawn until it is switched on; otherwise one would appear before the first
    // swipe.
    trail.emitting = false;
    AddSphereTrigger(slicer.Child("Blade"), 1.4f);
    slicer.Add<TouchSlicer>();
    game.slicerGO = slicer;
}

void Boundary(Node root) {
    // The box is 16 units high, so its top lies at -46, 10 units below the bottom launchers at
    // -36. Fruit therefore starts above it and meets it only when falling back; raising it to the
    // launchers would count fresh throws as misses.
    const Node boundary = root.Child("ArenaBoundary").At(0, -54, 0);
    AddBoxTrigger3D(boundary, {400, 16, 200});
    auto& arena = boundary.Add<ArenaBoundaryController>();
    // One hidden mark for each miss that Classic allows. Their place here is provisional, as a
    // mark is shown where its fruit fell.
    for (int i = 0; i < 3; ++i)
        arena.fruitMissedX.push_back(
            AddSprite(root.Child("FruitMissedX").At(0, -24, -1), "x_used", 6).node().SetScale(0.8f).Hide());
}

/// Bits that drift across the view, from a line `width` units long, for as long as their effect runs.
ParticleSystem& Drifting(Node node, Asset<Sprite> sprite, float rate, float width) {
    auto& drift = node.Add<ParticleSystem>();
    drift.sprite = std::move(sprite);
    // No pieces at the start, just a steady stream that repeats; the caller sets speed, size and
    // direction on the returned system.
    drift.burst = 0;
    drift.rate = rate;
    drift.loop = true;
    drift.area = {width, 1, 1};
    return drift;
}

/// Large white words with a dark outline, as the board and the banner show them.
widgets::TextStyle Outlined(int size, Color color = colors::kWhite) {
    return {.size = size, .color = color, .outline = palette::kInk};
}

/// The effects' overlays: the frost, the colour show behind the fruit, the snow and the sparkles.
void Effects(Node root, Node canvas, GameController& game) {
    auto& effects = root.Add<PowerUps>();
    game.powerUps = effects;
    // A plain white sprite far behind the fruit, 130 by 80 units, starts fully clear. The colours
    // for the frenzy have an alpha of 0.35, so that the board stays visible through them.
    effects.changingColorSprite =
        AddSprite(root.Child("FrenzyColour").At(0, 0, 80).SetScale(Vec3{130, 80, 1}), "white", -8).node();
    effects.changingColorSprite.Get<SpriteRenderer>().color = colors::kClear;
    effects.randomBgColorsForFrenzyMode = {Color::Hex(0xff5fa2).WithAlpha(0.35f), Color::Hex(0xffd23f).WithAlpha(0.35f),
                                           Color::Hex(0x7ee081).WithAlpha(0.35f), Color::Hex(0x6fc3ff).WithAlpha(0.35f),
                                           Color::Hex(0xb388ff).WithAlpha(0.35f)};

    // Snow starts at the top and heads about straight down, 270 degrees being down. At 6 to 10
    // units a second for 6 to 7 seconds a flake covers between 36 and 70 units.
    auto& snow = Drifting(root.Child("Snow").At(0, 30, -5), "emoji/snowflake", 14, 100);
    snow.heading = {265, 275};
    snow.speed = {6, 10};
    snow.size = {1.2f, 2.2f};
    snow.lifetime = {6, 7};
    snow.spin = {-60, 60};
    effects.snow = snow.node();

    // The sparkles go the other way, from below the middle up within 30 degrees of upright, and
    // are faster but shorter-lived than the snow.
    auto& sparkles = Drifting(root.Child("FrenzySparkles").At(0, -30, -5), "emoji/sparkles", 10, 90);
    sparkles.heading = {60, 120};
    sparkles.speed = {10, 18};
    sparkles.size = {1.5f, 2.5f};
    sparkles.lifetime = {3, 4};
    effects.frenzyParticles = sparkles.node();

    // Over the whole screen, whatever its shape.
    effects.freezeBorder = canvas.Child("FrozenBorder").Stretch();
    effects.freezeBorder.Add<Image>(Asset<Sprite>("frost"));
    // The words for the freeze and for the frenzy use the same place on the canvas.
    effects.freezeText = widgets::Label(canvas, "FreezeText", "冻住啦！", {0, 120, 900, 140},
                                        {.size = 96, .color = Color::Hex(0x2a7fd4), .outline = colors::kWhite})
                             .node();
    effects.frenzyText = widgets::Label(canvas, "FrenzyText", "水果狂欢！", {0, 120, 900, 140},
                                        {.size = 96, .color = Color::Hex(0xff4f8a), .outline = colors::kWhite})
                             .node();
    effects.twoTimesScoreText = widgets::Label(canvas, "TwoTimesScore", "双倍得分", {0, -265, 500, 70, anchor::kTop},
                                               Outlined(52, Color::Hex(0xffc21a)))
                                    .node();
}

/// The score card at the top, the clock, the miss marks, the combo and the opening banner.
void Board(Node canvas, GameController& game) {
    const Node card = widgets::Group(canvas, "ScoreCard", {0, -70, 520, 120, anchor::kTop});
    game.scoreIcon = widgets::Picture(card, "PineappleTweenIcon", "emoji/watermelon", {-170, 0, 100, 100}).node();
    widgets::TextStyle score = Outlined(80);
    score.align = widgets::Align::Left;
    game.scoreText = widgets::Label(card, "Score", "0", {-20, 0, 180, 100}, score);
    widgets::Label(card, "BestTitle", "最高分", {150, 22, 160, 44}, Outlined(32));
    game.highestText = widgets::Label(card, "Best", "0", {150, -22, 160, 50}, Outlined(40));
    // Classic has no time limit, so its clockText stays unset, and code shared by the modes has to
    // allow for that.
    if (game.gameModes != GameModes::Classic) {
        game.clockText = widgets::Label(canvas, "Clock", "0:00", {0, -180, 260, 80, anchor::kTop}, Outlined(64));
    }
    if (game.gameModes == GameModes::Classic) {
        for (int i = 0; i < 3; ++i) {
            // The marks stand at -95, 0 and 95. Each red one shares the place of its blue one and
            // is created after it; both begin hidden.
            const float x = -95 + 95.f * static_cast<float>(i);
            game.blueXClassicMode[i] =
                widgets::Picture(canvas, "BlueX", "x_free", {x, -175, 80, 80, anchor::kTop}).node().Hide();
            game.redXClassicMode[i] =
                widgets::Picture(canvas, "RedX", "x_used", {x, -175, 80, 80, anchor::kTop}).node().Hide();
        }
        // Set in Classic alone, because its words say that three fruit fell, which ends no round
        // in the other modes.
        game.gameOverPanel =
            widgets::Label(canvas, "GameOverPanel", "三个水果掉下去了", {0, 260, 900, 90}, Outlined(56)).node();
    }

    const Node combo = widgets::Group(canvas, "ComboCanvas", {0, 0, 360, 170});
    combo.SetTag("ComboCanvas");
    // Alpha 0 keeps the whole card invisible, number and word together, without hiding its node.
    combo.Add<CanvasGroup>().alpha = 0;
    game.comboNumber =
        widgets::Label(combo, "ComboNumberText", "3", {0, 30, 360, 110}, Outlined(100, Color::Hex(0xffd23f)));
    widgets::Label(combo, "ComboWord", "连击！", {0, -55, 360, 60}, Outlined(48));
    game.comboCard = combo;
}

/// The opening banner: "180 秒" and "开始！" in the timed modes, "开始！" alone in Classic.
void Banner(Node canvas, GameController& game) {
    // Follows the pointer at once, so Scene has to set the fades before it calls this.
    auto& fades = *game.fades;
    const Node go =
        widgets::Label(canvas, "GoText", "开始！", {0, -40, 800, 150}, Outlined(120, Color::Hex(0xffd23f))).node();
    // The getter and setter copy the node, because the fades go on calling them after this
    // function has returned.
    auto get = [](Node n) { return [n] { return n.Get<Text>().color.a; }; };
    auto set = [](Node n) { return [n](float a) { n.Get<Text>().color.a = a; }; };
    if (game.gameModes != GameModes::Classic) {
        const Node amount = widgets::Label(canvas, "AmountText", "180", {-70, 110, 300, 150}, Outlined(130)).node();
        const Node seconds = widgets::Label(canvas, "SecondsText", "秒", {130, 100, 200, 110}, Outlined(80)).node();
        // The amount and its unit go together and before the start word, with 2.2 against 3.4. In
        // Classic the word does not wait for them and has 1.4.
        for (const Node& n : {amount, seconds}) fades.Fade(10, get(n), set(n), 0, 0.6f, 2.2f);
        fades.Fade(11, get(go), set(go), 0, 0.6f, 3.4f);
    } else {
        fades.Fade(11, get(go), set(go), 0, 0.6f, 1.4f);
    }
}

void PauseMenuOf(Node canvas, Node root) {
    // The buttons' handlers hold a reference to this component, so it must live as long as they
    // do.
    auto& menu = root.Add<PauseMenu>();
    widgets::IconButton(canvas, "Pause", "icons/pause", {90, 90, 110, 110, anchor::kBottomLeft},
                        [&menu] { menu.CallPauseAndMenu(); });
    const Node panel = widgets::Panel(canvas, "PauseMenu", {0, 0, 640, 620});
    widgets::Title(panel, "暂停");
    // Calls the same function as the pause button, which opens the menu when it is closed and
    // closes it when it is open.
    widgets::TextButton(panel, "Resume", "继续", {0, 150, 420, 100}, [&menu] { menu.CallPauseAndMenu(); });
    widgets::TextButton(
        panel, "Replay", "重新开始", {0, 30, 420, 100}, [&menu] { menu.Replay(); }, palette::kBlue);
    widgets::TextButton(
        panel, "Quit", "退出游戏", {0, -90, 420, 100}, [&menu] { menu.Leave(); }, palette::kOrange);
    auto& mute = widgets::TextButton(
        panel, "Mute", "音乐：开", {0, -210, 420, 100}, [&menu] { menu.MuteAudio(); }, palette::kPaper);
    // Relies on the button keeping its words in a child named "Text".
    menu.muteLabel = mute.node().Find("Text").Get<Text>();
    menu.pauseMenu = panel;
}

LaunchTuning TuningOf(GameModes mode) {
    LaunchTuning tuning;
    // Classic starts with a slightly longer wait between launches than the two timed modes.
    tuning.timeBetweenLaunches = mode == GameModes::Classic ? 3.2f : 2.8f;
    tuning.minWaitTime = 0.1f;
    tuning.maxWaitTime = 1.0f;
    // Salvos begin at 2 fruit and grow towards the limit of 6, then return to 2.
    tuning.bottomLauncherSalvoAmount = 2;
    tuning.maximumSimultaneousFruitLaunches = 6;
    tuning.resetFruitLauncherAmount = 2;
    // The bomb amount moves between 1 and 3. An amount of 2, for instance, comes with 4 fruit.
    tuning.BombSalvoAmount = 1;
    tuning.maxBombSalvoAmt = 3;
    tuning.powerUpSalvoAmount = 1;
    tuning.sideLauncherSalvoAmount = 8;
    return tuning;
}

void Scene(Node root, GameModes mode) {
    kit::AsBackground(kit::WorldBackdrop(root, "board").node());
    const Node fruite = root.Child("Fruite");
    auto& game = fruite.Add<GameController>();
    // Must come before Board and Banner, which choose the clock, the miss marks and the opening
    // words by it.
    game.gameModes = mode;
    game.launcher = LaunchSchedule(TuningOf(mode));
    game.music = kit::AddMusic(fruite, "music/fruit_stand");
    game.stage = fruite.Add<kit::Stage3D>();
    game.fades = fruite.Add<AlphaFades>();
    // The pools keep the order of the fruit table, so pool 0 holds apples; the scene tests count
    // on a fruit there.
    for (const Template& kind : FruitKinds()) game.fruitPools.push_back({kind, 5});
    // Slot `t` must hold the type with value `t`, as the pools are looked up by the type's value.
    for (int t = 0; t < kObjectTypes; ++t) game.otherPools[t] = {Other(static_cast<ObjectType>(t)), 2};
    Launchers(fruite, game);
    Slicer(fruite, game);
    Boundary(fruite);
    // Three places across the upper part of the view where the combo card may appear.
    for (const Vec2& at : {Vec2{-22, 8}, Vec2{0, 14}, Vec2{22, 8}})
        game.comboTextLocations.push_back(
            fruite.Child("ComboTextLocation").SetTag("PossibleComboTextLocations").At(at.x, at.y, 0));

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    Effects(fruite, canvas, game);
    Board(canvas, game);
    Banner(canvas, game);
    PauseMenuOf(canvas, fruite);
    // Possible only now, as the line above is what adds the component.
    game.pauseMenu = fruite.Get<PauseMenu>();
}

// Tests and the app open the scenes by these names, and the mode is all that differs between the
// three.
const RegisterScene kClassic("fruit_classic", [](Node root) { Scene(root, GameModes::Classic); });
const RegisterScene kArcade("fruit_arcade", [](Node root) { Scene(root, GameModes::Arcade); });
const RegisterScene kRelax("fruit_relax", [](Node root) { Scene(root, GameModes::Relax); });

}  // namespace
}  // namespace orvanta::fruit_slice
