/*
 * Builds the whole scene in code: the level templates, the figures, the steering controls, the
 * dialogs and the score panel. Scene puts the host and the manager on the root, fills the host's
 * list with one template per maze, and hands both components the widgets they later change. The
 * host instantiates a template when a level starts, which gives that level its own walls, dots,
 * waypoints, eater and ghosts. Several node names and tags set here are looked up by the game's
 * code, so they must be changed on both sides together.
 */
#include "engine/physics/collider_2d.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "maze_eater.h"
#include "treatment/scene_manager.h"

namespace orvanta::maze_eater {
namespace {

// Sizes in the world's units. The triggers divide them by their node's scale, because the scale
// multiplies the collider again.
constexpr float kEaterRadius = 1.2f, kGhostRadius = 1.2f, kDotRadius = 0.4f;
/// Per frame at level 10; a tenth of it per level.
constexpr float kGhostSpeed = 0.1f;
/// The eater's steps of 0.5 take four physics steps: about 6 tiles a second.
constexpr float kEaterSpeed = 0.1f;
/// Dots eaten before each ghost leaves the house.
constexpr int kOutCounts[] = {0, 8, 20, 36};
// Indexed by the ghost's number, as kOutCounts is: ghost 1 is the pink one and waits for 8 dots.
// Both lists need an entry for each of the four ghosts.
const char* const kGhostLooks[] = {"ghost_red", "ghost_pink", "ghost_blue", "ghost_orange"};

// The orders used here stack the maze from the floor at 0 through walls 2, door 3, dots 5, stars 6
// and ghosts 15 up to the eater at 20.
Node Sprite(Node node, Asset<Sprite> sprite, float size, int order) {
    AddSprite(node, std::move(sprite), order);
    return node.SetScale(size);
}

void Eater(Node eater) {
    auto& move = eater.Add<MazeEaterEaterMove>();
    move.speed = kEaterSpeed;
    move.sprite = AddSprite(eater, "eater_right1", 20);
    eater.SetScale(2.8f);
    // 1.2 / 2.8 is about 0.43 in the node's own measure, and the scale of 2.8 brings it back to
    // 1.2 in the world.
    AddCircleTrigger(eater, kEaterRadius / 2.8f);
    auto& animator = eater.Add<Animator>();
    for (const char* side : {"right", "left", "up", "down"})
        animator.State(fmt::format("eater_{}", side)).Frames(fmt::format("eater_{}", side), 2, 8).Loop();
    // The numbers are the way still to go, set by the eater in each physics step. At rest both are
    // 0, which is neither above nor below 0, so the eater keeps its last facing. MazeEaterDirPos
    // reads these state names to find the point ahead.
    animator.Go(Animator::kAny, "eater_right").Above("DirX", 0);
    animator.Go(Animator::kAny, "eater_left").Below("DirX", 0);
    animator.Go(Animator::kAny, "eater_up").Above("DirY", 0);
    animator.Go(Animator::kAny, "eater_down").Below("DirY", 0);
    move.animator = animator;
}

// The maze and the number are captured by value: the template outlives the list from LoadMazes,
// over which Scene only loops. `number` counts from 1.
Template LevelTemplate(const Maze& maze, int number) {
    return Template(fmt::format("Level{}", number), [maze, number](Node root) {
        root.Add<MazeEaterWinCondiction>();
        const Node walls = root.Child("Walls"), dots = root.Child("Dots"), points = root.Child("WayPoints");
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) {
                const Int2 tile{col, row};
                const Vec2 at = Maze::Center(tile);
                const char kind = maze.at(tile);
                if (kind == 'X') {
                    // The name "map" is what the eater's valid() looks for when it probes for
                    // walls. Under another name the walls would no longer stop the eater.
                    const Node wall = Sprite(walls.Child("map").At(at), "wall", kTile, 2);
                    AddBoxCollider(wall, {1, 1});
                } else {
                    AddSprite(walls.Child("Floor").At(at).SetScale(kTile), "floor", 0);
                }
                if (kind == '.') {
                    // The tag "Dot" keeps the level going: MazeEaterWinCondiction declares the win
                    // once nothing with it is found. The stars below carry it too, so they must be
                    // eaten as well.
                    const Node dot = Sprite(dots.Child("Dot").At(at).SetTag("Dot"), "dot", 1.2f, 5);
                    AddCircleTrigger(dot, kDotRadius / 1.2f);
                    dot.Add<MazeEaterEaterDot>();
                }
            }
        const Node eater = root.Child("eater").At(Maze::Center(maze.start()));
        Eater(eater);
        auto& move = eater.Get<MazeEaterEaterMove>();
        // Stars come after the eater because each needs a reference to its mover, to make it
        // invincible. Their floor is already laid, as the loop above puts one under each tile that
        // isn't a wall.
        for (const Int2& tile : maze.Tiles('o')) {
            const Node star = Sprite(dots.Child("SuperDot").At(Maze::Center(tile)).SetTag("Dot"), "star", 2.4f, 6);
            AddCircleTrigger(star, 0.5f / 2.4f);
            star.Add<MazeEaterSuperDot>().m_eater = move;
        }
        // One node shared by three parts: the eater's MazeEaterDirPos moves it, the second ghost
        // aims at it, and the third mirrors its leader through it.
        const Node ahead = root.Child("PointAhead");
        auto& dirPos = eater.Add<MazeEaterDirPos>();
        dirPos.m_dirPos = ahead;

        const Maze::Graph graph = maze.Waypoints();
        std::vector<Node> waypoints;
        for (const Int2& tile : graph.points)
            waypoints.push_back(points.Child("WayPoint").At(Maze::Center(tile)).SetTag("WayPoint"));
        // A second pass, because a link may lead to a waypoint with a higher index, whose node
        // must exist before it can be stored.
        for (size_t i = 0; i < waypoints.size(); ++i) {
            auto& point = waypoints[i].Add<MazeEaterWayPoint>();
            for (const int link : graph.links[i]) point.m_nextPoint.push_back(waypoints[static_cast<size_t>(link)]);
        }
        // The ghosts leave their house by its middle, which the maze's check makes a waypoint.
        const int homeIndex = graph.IndexOf({kCols / 2, kRows / 2});
        // The levels in the file count from 0 and `number` from 1, hence the -1.
        if (homeIndex < 0) kit::FailLevel("levels/mazes", number - 1, "the ghosts cannot leave their house");
        const Node home = waypoints[static_cast<size_t>(homeIndex)];
        const Node door = root.Child("Door").At(0, kTile / 2 + 0.3f);
        // The bar is a child of its own, so that hiding it opens the door to the eye while the
        // trigger on the parent stays. MazeEaterGhostLoad finds it by the name "Bar".
        AddSprite(door.Child("Bar").SetScale(Vec3{kTile, 0.5f, 1}), "door", 3);
        AddBoxTrigger(door, {1, 0.2f});
        door.Add<MazeEaterGhostLoad>();
        std::vector<Node> corners;
        // The four tiles just inside the outer ring of the maze, as rows and columns run from 0 to
        // kRows - 1 and kCols - 1.
        for (const Int2& tile : {Int2{1, 1}, Int2{kCols - 2, 1}, Int2{1, kRows - 2}, Int2{kCols - 2, kRows - 2}})
            corners.push_back(root.Child("Corner").At(Maze::Center(tile)));
        const Node flankPoint = root.Child("FlankPoint");
        const Node house[] = {root.Child("Wander1").At(-kTile, 0), root.Child("Wander2").At(kTile, 0)};

        Node leader;
        for (int g = 0; g < 4; ++g) {
            // Spreads the four ghosts evenly over two tile widths: at -1, -1/3, 1/3 and 1 times
            // kTile.
            const Node ghost = root.Child(fmt::format("Ghost{}", g + 1)).At(-kTile + g * kTile * 2 / 3, 0);
            auto& look = ghost.Add<MazeEaterGhost>();
            look.look = kGhostLooks[g];
            look.scared = "ghost_scared";
            look.body = AddSprite(ghost, kGhostLooks[g], 15);
            ghost.SetScale(2.8f);
            AddCircleTrigger(ghost, kGhostRadius / 2.8f);
            auto& track = ghost.Add<MazeEaterGhostTrack>();
            track.m_speed = kGhostSpeed;
            track.m_wayPoint = home;
            track.m_target = eater;
            track.m_eater = move;
            track.animator = ghost.Add<Animator>();
            track.animator->State("float").Lasts(1).Loop();
            // The first ghost gets no aiming component, so its track keeps the eater itself as
            // target. The other three each get one that rewrites the target.
            if (g == 1) {
                auto& ambush = ghost.Add<MazeEaterAmbushTarget>();
                ambush.m_eater = eater;
                ambush.m_dirPos = ahead;
            } else if (g == 2) {
                auto& flank = ghost.Add<MazeEaterFlankTrackPoint>();
                // Set at the end of the first pass of this loop, so the leader is there by the
                // time the third ghost asks for it. The ghosts can't be built in another order
                // without moving that line.
                flank.m_leader = leader;
                flank.m_flankPos = ahead;
                flank.m_eater = eater;
                flank.m_trackPos = flankPoint;
            } else if (g == 3) {
                auto& corner = ghost.Add<MazeEaterCornerTrack>();
                corner.m_eater = eater;
                corner.m_corner = corners;
            }
            // Needs the track on the same node: it switches it off at its start and on again once
            // the dots are eaten.
            auto& out = ghost.Add<MazeEaterGhostOut>();
            out.m_outCount = kOutCounts[g];
            // Even ghosts head for the left point first and odd ones for the right, so that the
            // house doesn't move as one block.
            out.m_wanderPoint = {house[g % 2], house[(g + 1) % 2]};
            if (g == 0) leader = ghost;
        }
    });
}

Button& IconAt(Node parent, std::string name, std::string_view icon, Vec2 at, widgets::Action onClick) {
    return widgets::IconButton(parent, std::move(name), icon, {at.x, at.y, 110, 110, anchor::kLeft},
                               std::move(onClick));
}

void Controls(Node canvas, MazeEaterGameManager& game) {
    // The direction keys: held, each holds its direction. Narrow enough for the room beside the maze on a 4:3
    // screen: left and right share the middle row.
    game.keys = widgets::Group(canvas, "Keys", {-12, 76, 270, 410, anchor::kBottomRight});
    // The order matters: the index becomes m_direction, which MazeEaterDirectionKey::Press uses to
    // look up up, down, left and right in its own table.
    const std::pair<const char*, Vec2> keys[] = {
        {"Up", {0, 136}}, {"Down", {0, -136}}, {"Left", {-66, 0}}, {"Right", {66, 0}}};
    for (int k = 0; k < 4; ++k) {
        Button& key =
            widgets::IconButton(game.keys, keys[k].first, fmt::format("icons/arrow_{}", ToLower(keys[k].first)),
                                {keys[k].second.x, keys[k].second.y, 128, 128});
        auto& direction = key.node().Add<MazeEaterDirectionKey>();
        direction.m_direction = k;
        auto& events = key.node().GetOrAdd<PointerEvents>();
        // The reference is to a component on the key's own node, next to the events that hold this
        // handler. Release is static and needs no key: whichever key is let go, the one shared
        // move state is cleared.
        events.onDown.Add([&direction](const PointerEvent&) { direction.Press(); });
        events.onUp.Add([](const PointerEvent&) { MazeEaterDirectionKey::Release(); });
    }
    // The stick.
    game.stick = widgets::Group(canvas, "Stick", {-25, 90, 270, 270, anchor::kBottomRight});
    widgets::Picture(game.stick, "Base", "ui/circle", {0, 0, 270, 270}, Color{1, 1, 1, 0.55f});
    // Draws nothing; its distance from the knob's rest is the stick's reach. At 90 to the right of
    // the centre, it lets a knob resting in the middle travel 90 units.
    const Node border = widgets::Group(game.stick, "border", {90, 0, 10, 10});
    Image& knob = widgets::Picture(game.stick, "Knob", "ui/knob", {0, 0, 130, 130});
    // The knob itself must be hit by the pointer, since its drag events are what steer.
    knob.raycastTarget = true;
    auto& joystick = knob.node().Add<MazeEaterUIjoysticks>();
    joystick.border = border;
    auto& drag = knob.node().GetOrAdd<PointerEvents>();
    drag.onDrag.Add([&joystick](const PointerEvent& event) { joystick.OnDragIng(event.position); });
    drag.onEndDrag.Add([&joystick](const PointerEvent&) { joystick.OnDragEnd(); });
}

Node Pages(Node canvas) {
    const Node intro = widgets::Dialog(canvas, "Introduction", "游戏说明", {1000, 680});
    // The component sits on the dialog's parent, the node this function returns, because
    // GoIntroductionScene both shows that node and looks for MazeEaterIntroManager on it.
    auto& pages = intro.parent().Add<MazeEaterIntroManager>();
    const std::pair<const char*, const char*> texts[] = {
        {"eater_right1", "按住方向键或拖动摇杆，带小吃豆人走迷宫，吃掉所有的豆子就过关。"},
        {"star", "吃到星星，小怪物会变蓝逃跑，这时碰到它们能吃掉它们，得一百分。"},
        {"ghost_red", "平时要躲开小怪物，被碰到十次游戏就结束了。"}};
    for (const auto& [picture, text] : texts) {
        const Node page = widgets::Group(intro, "Page", {0, 20, 900, 420});
        widgets::Picture(page, "Picture", picture, {0, 90, 200, 200});
        widgets::Label(page, "Text", text, {0, -110, 860, 180}, {.size = 40});
        pages.m_canvas.push_back(page);
    }
    // Kept as nodes, since the manager's OnFrame shows or hides the two arrows according to the
    // page.
    pages.m_retreateButton = widgets::IconButton(intro, "Retreat", "icons/previous", {-380, -250, 110, 110}, [&pages] {
                                 pages.Retreat();
                             }).node();
    pages.m_advanceButton = widgets::IconButton(intro, "Advance", "icons/next", {380, -250, 110, 110}, [&pages] {
                                pages.Advance();
                            }).node();
    widgets::TextButton(intro, "Back", "返回", {0, -250, 280, 110}, [&pages] { pages.GoHome(); });
    intro.parent().Hide();
    return intro.parent();
}

Node Chooser(Node canvas) {
    const Node dialog = widgets::Dialog(canvas, "ChooseLevel", "选择关卡", {820, 560});
    // On the parent for the same reason as in Pages: LoadScene gets the chooser from the returned
    // node. The level's text starts empty and is filled by ShowLevel when the dialog opens.
    auto& chooser = dialog.parent().Add<MazeEaterChooseLevelManager>();
    chooser.m_levelText =
        widgets::Label(dialog, "Level", "", {0, 30, 400, 140}, {.size = 80, .color = palette::kOrange});
    chooser.m_retreatButton =
        widgets::IconButton(dialog, "Retreat", "icons/previous", {-280, 30, 120, 120}, [&chooser] {
            chooser.Retreat();
        }).node();
    chooser.m_advanceButton = widgets::IconButton(dialog, "Advance", "icons/next", {280, 30, 120, 120}, [&chooser] {
                                  chooser.Advanve();
                              }).node();
    widgets::TextButton(dialog, "OK", "开始", {-150, -180, 260, 110}, [&chooser] { chooser.OK(); });
    widgets::TextButton(dialog, "Back", "返回", {150, -180, 260, 110}, [&chooser] { chooser.GoHome(); });
    dialog.parent().Hide();
    return dialog.parent();
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "night").node());
    // Added before the manager, which reaches the host through Host() as soon as it writes its
    // first score.
    auto& host = root.Add<MazeEaterGameControl>();
    host.sound = root.Child("Sound").Add<AudioSource>();
    auto& music = kit::AddMusic(root.Child("BackgroundMusic"), "music/maze_eater");
    host.backgroundMusic = music;
    // The same source is held twice: the host starts and stops it, while MazeEaterBackgrounMusic
    // sets its volume in each frame.
    root.Find("BackgroundMusic").SetTag("BackgroundMusic").Add<MazeEaterBackgrounMusic>().m_audioSource = music;
    host.win = "maze_win";
    host.lose = "maze_lose";
    host.chidou = "maze_dot";
    host.penggui = "maze_hit";
    host.chixingxing = "maze_star";
    host.chigui = "maze_ghost";
    int number = 0;
    // The pre-increment makes the first maze Level1 at index 0 of the list, which is why
    // SetCurentScene takes 1 from its index.
    for (const Maze& maze : LoadMazes()) host.sceneList.push_back(LevelTemplate(maze, ++number));

    // Above the figures of the maze, with which a canvas on the camera sorts.
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 50);
    host.canvas = canvas.Get<Canvas>();
    auto& game = root.Add<MazeEaterGameManager>();

    // The score, the best and the lives, at the right.
    const Node panel = widgets::Panel(canvas, "ScorePanel", {-30, -210, 250, 250, anchor::kTopRight});
    widgets::Label(panel, "Title", "得分", {0, 82, 220, 44}, {.size = 34, .color = palette::kSoftInk});
    game.m_scoreText = widgets::Label(panel, "Score", "0", {0, 30, 220, 64}, {.size = 58, .color = palette::kOrange});
    game.m_highScoreText = widgets::Label(panel, "Best", "", {0, -30, 230, 44}, {.size = 32});
    widgets::Picture(panel, "Heart", "icons/heart", {-50, -84, 50, 50}, palette::kRed);
    game.m_lifeText = widgets::Label(panel, "Lives", "", {30, -84, 120, 50}, {.size = 38});

    // The buttons at the left.
    game.m_pauseButton =
        IconAt(canvas, "Pause", "icons/pause", {40, 120}, [&game] { game.Pause(); }).node().Find("Icon").Get<Image>();
    // The manager keeps the image inside the button, not the button, because Mute swaps the sprite
    // between sound on and off. The pause button is held in the same way.
    game.m_muteButton =
        IconAt(canvas, "Mute", "icons/sound_on", {160, 120}, [&game] { game.Mute(); }).node().Find("Icon").Get<Image>();
    IconAt(canvas, "Restart", "icons/replay", {40, 0}, [&game] { game.ReStart(); });
    IconAt(canvas, "SettingsButton", "icons/settings", {160, 0}, [&game] { game.OnSetting(); });
    IconAt(canvas, "ChooseLevelButton", "icons/level", {40, -120}, [&game] { game.LoadScene(); });
    IconAt(canvas, "IntroductionButton", "icons/help", {160, -120}, [&game] { game.GoIntroductionScene(); });

    Controls(canvas, game);

    // The settings: the way of steering and the music's volume.
    const Node settings = widgets::Dialog(canvas, "Settings", "设置", {760, 560}, [&game] { game.OnSetting(); });
    game.settings = settings.parent();
    game.m_ButtonToggle = widgets::CheckBox(settings, "ButtonToggle", "方向键", {-170, 60, 300, 100});
    game.m_RockerToggle = widgets::CheckBox(settings, "RockerToggle", "摇杆", {170, 60, 300, 100});
    // The handlers ignore the value passed and read the toggles themselves, so that SetMode can
    // keep the two opposed.
    game.m_ButtonToggle->onValueChanged.Add([&game](bool) { game.OnButtonToggleStateChanged(); });
    game.m_RockerToggle->onValueChanged.Add([&game](bool) { game.OnRockerToggleStateChanged(); });
    widgets::Label(settings, "MusicTitle", "音乐", {-260, -100, 140, 60}, {.size = 38});
    auto& volume = game.settings.Add<MazeEaterAudioText>();
    volume.m_audioSlider = widgets::SliderBar(settings, "Volume", {20, -100, 360, 60});
    volume.m_text = widgets::Label(settings, "VolumeText", "", {270, -100, 110, 60}, {.size = 38});
    volume.m_audioSlider->onValueChanged.Add([&volume](float) { volume.ShowAudioSize(); });
    game.settings.Hide();

    game.chooser = Chooser(canvas);
    game.intro = Pages(canvas);

    // The end of the tenth level.
    const Node wonPanel = widgets::Dialog(canvas, "Win", "全部通关", {820, 600});
    host.winCanvas = wonPanel.parent();
    host.winCanvas.Hide();
    // Sits on the very node that ShowWin activates, so its OnEnabled writes the final numbers at
    // the moment the panel appears.
    auto& won = host.winCanvas.Add<MazeEaterWinSceneManager>();
    won.m_scoreText = widgets::Label(wonPanel, "Score", "", {0, 90, 700, 70}, {.size = 48});
    won.m_highScoreText = widgets::Label(wonPanel, "Best", "", {0, 10, 700, 70}, {.size = 48});
    won.m_life = widgets::Label(wonPanel, "Lives", "", {0, -70, 700, 70}, {.size = 48});

    // Shown with the last life lost, beside the frame's card.
    const Node over = widgets::Group(canvas, "GameOver", {40, 40, 200, 200, anchor::kBottomLeft}).SetTag("Restart");
    // Its group carries the tag "Restart", by which the manager finds it at the start, hides it
    // and hands it to the ghosts to show at the last life lost.
    widgets::Picture(over, "Eater", "eater_sad", {0, 0, 200, 200});
}

// Constructing this object registers the scene under its name while the program's statics are set
// up; nothing else in this file calls Scene.
const RegisterScene kScene("maze_eater", Scene);

}  // namespace
}  // namespace orvanta::maze_eater
