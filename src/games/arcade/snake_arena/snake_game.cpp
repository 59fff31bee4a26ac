/*
 * Runs the snake arena from lobby to result. The lobby saves the chosen role and skills in
 * Preferences and then shows the match nodes, whose OnEnabled reads them back and starts the
 * Match. From then on the Match holds the state: DragonAndSnakeGame turns the pointer into a
 * UserInput, steps the Match, and makes the scene's nodes follow its snakes, foods, effects and
 * ranking. When the Match stops running the result shows, and its button destroys the drawn nodes
 * and brings the lobby back. Both screens reach the training clock or the canvas mode through
 * dragonandsnake::Instance.
 */
#include "snake_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/server/account_info.h"
#include "core/startup/loading.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/world_text.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "treatment/treat_manager.h"

namespace orvanta::snake_arena {
namespace {

/// Drawing orders: the floor, the food, the snakes (each segment under the one before it), the skills' pictures.
constexpr int kFoodOrder = 10, kHeadOrder = 600, kNameOrder = 700, kEffectOrder = 800;
constexpr int kStimulationStage = 4;
/// The world lies 10 units ahead of the camera.
constexpr float kCanvasDistance = 2;

// The part comes before the role: role 2 with "head" gives "head_2".
std::string SpriteOf(int role, std::string_view part) { return fmt::format("{}_{}", part, role); }

// An index that no child has hides them all.
void ShowOnly(Node parent, int index) {
    for (int i = 0; i < parent.childCount(); ++i) parent.ChildAt(i).SetActive(i == index);
}

}  // namespace

// The scene

void dragonandsnake::OnCreated() { Instance = this; }

void dragonandsnake::OnStarted() {
    play_.Begin(node(), canvas);
    // The scene opens on its lobby, where training time does not count.
    play_.TrainingClock(false);
    // The lobby and the match screen stand nearer the camera than the arena, and keep the screen's width.
    canvas->SetPlaneDistance(kCanvasDistance).ScaleWithScreen({1920, 1080}, 0);
    // The size is a half height, so the half width is divided by the aspect and the larger need
    // wins. At 16:9, 170 / 1.78 is about 96 and 110 holds; at 4:3, 170 / 1.33 is about 127.5, and
    // the view grows taller to keep its width.
    SteroController::SetOrthographicSize(std::max(kViewHalfHeight, kViewHalfWidth / Screen::aspect()));
    // In visual stimulation the moving gratings take the lawn's place.
    if (TreatManager::currentStage == kStimulationStage && arena) arena.Hide();
}

void dragonandsnake::OnFrame() {
    // Read again in each frame, so a change of the user's volume is heard while the scene runs.
    if (music) music->volume = FrameActions::sound_music();
}

void dragonandsnake::LiftScreen(bool lifted) {
    // Only a canvas drawn by the camera is lifted, and lifted_ records that it was done here. A
    // call with false therefore leaves alone a canvas that this method did not lift, and repeated
    // calls change nothing.
    if (lifted && canvas->mode() == Canvas::Mode::Camera) {
        canvas->SetMode(Canvas::Mode::Overlay);
        lifted_ = true;
    } else if (!lifted && lifted_) {
        canvas->SetCamera(SteroController::CurrentCamera);
        lifted_ = false;
    }
}

void dragonandsnake::OnDestroyed() {
    // The pointer is cleared only if it still names this object, so that a newer scene's Instance
    // survives the end of an older one.
    if (Instance == this) Instance = nullptr;
}

// The lobby

void DragonAndSnakeLobby::OnCreated() {
    node().SetAnchors({0, 0}, {1, 1}).Size(0, 0).SetLocalPosition(Vec3{0}).SetScale(1);
    foodParent = node().Find("Foods");
    roleParent = node().Find("RoleShow");
    tool0Parent = node().Find("ToolShow");
    tool1Parent = node().Find("ToolShow1");
    howToPlay = node().Find("HowToPlay");
    nickName = node().Find("Portrait/NickName").Get<Text>();
    nickName->text = AccountInfo::Account;
    ShowOnly(foodParent, roleIndex);
    ShowOnly(roleParent, roleIndex);
    // Skills are shown by scale, not by SetActive as roles are, because ChangeTool0 and
    // ChangeTool1 shrink one picture while the other grows, and both must stay active for that.
    for (int i = 0; i < tool0Parent.childCount(); ++i) tool0Parent.ChildAt(i).SetScale(i == tool0Index ? 1.f : 0.f);
    for (int i = 0; i < tool1Parent.childCount(); ++i) tool1Parent.ChildAt(i).SetScale(i == tool1Index ? 1.f : 0.f);
    // Starts at nothing, so that the first round of BubbleLoop can grow it.
    foodParent.SetScale(0);
    Every(
        0, 10, [this] { BubbleLoop(); }, "bubbles");
    node().Find("Help").Get<Button>().onClick.Add([this] { howToPlay.Show(); });
    node().Find("HowToPlay/Button").Get<Button>().onClick.Add([this] { howToPlay.Hide(); });
    node().Find("Close").Get<Button>().onClick.Add([this] { Close(); });
    node().Find("Single").Get<Button>().onClick.Add([this] { Single(); });
    roleParent.Get<Button>().onClick.Add([this] { ChangeRole(); });
    tool0Parent.Get<Button>().onClick.Add([this] { ChangeTool0(); });
    tool1Parent.Get<Button>().onClick.Add([this] { ChangeTool1(); });
}

// Runs again when Leave shows the lobby after a match, which stops the clock that Single started.
// The scene's Instance may not be set yet at the first enabling; OnStarted stops the clock for
// that case.
void DragonAndSnakeLobby::OnEnabled() {
    if (dragonandsnake::Instance) dragonandsnake::Instance->play().TrainingClock(false);
}

// One round takes 0.5 + 4 + 0.5 = 5 seconds and the timer comes every 10, so a round is over
// before the next begins. While the lobby is hidden the timer still comes, but starts nothing.
void DragonAndSnakeLobby::BubbleLoop() {
    if (!node().active()) return;
    Tween(foodParent).Scale(1, 0.5f).Delay(4).Scale(0, 0.5f);
}

// Foods and roles share one index, so child n of one parent must belong to child n of the other.
// The old pair is hidden before the index moves on, and the last role wraps to 0.
void DragonAndSnakeLobby::ChangeRole() {
    foodParent.ChildAt(roleIndex).Hide();
    roleParent.ChildAt(roleIndex).Hide();
    roleIndex = roleIndex == kRoles - 1 ? 0 : roleIndex + 1;
    foodParent.ChildAt(roleIndex).Show();
    roleParent.ChildAt(roleIndex).Show();
    kit::PlayEffect("sfx/select");
}

// The old picture has to start shrinking before tool0Index changes, since the index is what finds
// it. NextTool also gets the other slot's choice; ChangeTool1 passes the two the other way round.
void DragonAndSnakeLobby::ChangeTool0() {
    Tween(tool0Parent.ChildAt(tool0Index)).Scale(0, 0.5f);
    tool0Index = NextTool(tool0Index, tool1Index);
    Tween(tool0Parent.ChildAt(tool0Index)).Scale(1, 0.5f);
    kit::PlayEffect("sfx/select");
}

void DragonAndSnakeLobby::ChangeTool1() {
    Tween(tool1Parent.ChildAt(tool1Index)).Scale(0, 0.5f);
    tool1Index = NextTool(tool1Index, tool0Index);
    Tween(tool1Parent.ChildAt(tool1Index)).Scale(1, 0.5f);
    kit::PlayEffect("sfx/select");
}

void DragonAndSnakeLobby::Close() {
    // Through the frame, which uploads the record and takes the player back to the game list.
    if (dragonandsnake::Instance) dragonandsnake::Instance->play().Leave();
}

// The choice must be saved before the two nodes are shown: their OnEnabled methods read these
// keys, and would otherwise start with the previous choice.
void DragonAndSnakeLobby::Single() {
    Preferences::SetInt(kRoleKey, roleIndex);
    Preferences::SetInt(kTool0Key, tool0Index);
    Preferences::SetInt(kTool1Key, tool1Index);
    node().parent().Find("gameui").Show();
    // The match stands beside the canvas under the scene root, hence one parent further up than
    // the match screen.
    node().parent().parent().Find("game").Show();
    node().Hide();
    kit::PlayEffect("sfx/start");
    if (dragonandsnake::Instance) dragonandsnake::Instance->play().TrainingClock(true);
}

// The match screen

void DragonAndSnakeGameUI::OnCreated() {
    node().SetAnchors({0, 0}, {1, 1}).Size(0, 0).SetLocalPosition(Vec3{0}).SetScale(1);
    node().Hide();
}

void DragonAndSnakeGameUI::OnEnabled() {
    // The defaults 0 and 1 equal the lobby's first choice of skills, and OnEnabled of the match
    // uses the same ones.
    const int first = Preferences::GetInt(kTool0Key, 0), second = Preferences::GetInt(kTool1Key, 1);
    for (const auto& [name, shown] : {std::pair{"Button_Tool0", first}, std::pair{"Button_Tool1", second}}) {
        const Node button = node().Find(name);
        // Touches just the first kSkillKinds children. ShowOnly would also switch off whatever
        // stands after them.
        for (int i = 0; i < kSkillKinds; ++i) button.ChildAt(i).SetActive(i == shown);
    }
}

// The match

void DragonAndSnakeGame::OnCreated() {
    // The first object to be created keeps the place, unlike in dragonandsnake, where the latest
    // takes it.
    if (!Instance) Instance = this;
    node().Hide();
}

void DragonAndSnakeGame::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

// Must run once per object, which initUI ensures: a second run would add a second listener to the
// result's button, and one press would call Leave twice.
void DragonAndSnakeGame::FindUI() {
    const Node ui = node().parent().Find("Canvas/gameui");
    lengthText = ui.Find("Length").Get<Text>();
    gameTimeText = ui.Find("Time").Get<Text>();
    skill0Image = ui.Find("Button_Tool0/Button").Get<Image>();
    skill1Image = ui.Find("Button_Tool1/Button").Get<Image>();
    myPosIcon = ui.Find("MIniMap/UserTag");
    gameOverPanel = ui.Find("GameOver");
    gameOverPanel.Find("Button").Get<Button>().onClick.Add([this] { Leave(); });
    const Node rank = ui.Find("Rank/Image");
    // The six rows begin at child 3 of the ranking's picture.
    for (int i = 0; i < 6; ++i) roleRankTexts[i] = rank.ChildAt(3 + i).Get<Text>();
    initUI = true;
}

void DragonAndSnakeGame::OnEnabled() {
    if (!initUI) FindUI();
    const std::string name = Loading::softWareType == SoftwareType::Offline ? "Player" : AccountInfo::Account;
    // Each match draws from the scene's own stream, once: snakes that die together come back apart.
    match.random = RandomSource(static_cast<uint64_t>(Random().Range(1, 1 << 30)));
    // Fills the roles and foods that the rest of this method draws, so it comes before MakeBodies
    // and the row names.
    match.Start(Preferences::GetInt(kRoleKey, 0), name, Preferences::GetInt(kTool0Key, 0),
                Preferences::GetInt(kTool1Key, 1));
    gameOverPanel.Hide();
    over_ = false;
    // Below zero means that no order has been shown in this match, so ShowRanking sets the rows at
    // their places without gliding.
    shownSorts_ = -1;
    MakeBodies();
    for (int i = 0; i < 6; ++i) {
        // Row i belongs to snake i for the whole match; ShowRanking moves the rows and does not
        // rewrite them. Snake 0 is the player's, here in red.
        Text& text = *roleRankTexts[i];
        text.text = match.roles[i].name;
        text.color = i == 0 ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
    }
    ShowRanking();
    DrawFoods();
    FollowHead();
}

// Builds head and tail alone; the segments between them are added by DrawSnakes, which is called
// at the end.
void DragonAndSnakeGame::MakeBodies() {
    for (Node body : bodies) body.Destroy();
    bodies.clear();
    for (int i = 0; i < static_cast<int>(match.roles.size()); ++i) {
        const Snake& snake = match.roles[i];
        const Node body = node().parent().Child(fmt::format("role{}", snake.role));
        // The order of creation matters: DrawSnakes takes child 0 as the head, child 1 as the tail
        // and the rest as segments. A further child of the body would be counted as a segment.
        const Node head = body.Child("head");
        AddSprite(head, SpriteOf(snake.role, "head"), kHeadOrder);
        const Node label = head.Child("nickname");
        auto& text = label.Child("Bg").Child("Name").Child("Text").At(0, 9).Add<WorldText>(snake.name, 34);
        text.pixelsPerUnit = 7;
        text.color = i == 0 ? Color::Hex(0xfff3a0) : colors::kWhite;
        text.bold = true;
        text.outlineWidth = 3;
        text.outlineColor = Color::Hex(0x232b52);
        text.sortingOrder = kNameOrder;
        const Node dir = head.Child("dir");
        AddSprite(dir.Child("Arrow").At(12, 0), "arrow", kHeadOrder + 1);
        dir.SetActive(i == 0);
        // The order 0 is a placeholder; DrawSnakes sets the tail's order from the snake's length.
        AddSprite(body.Child("tail"), SpriteOf(snake.role, "tail"), 0);
        bodies.push_back(body);
    }
    DrawSnakes();
}

// Without a camera it answers with the player's own head, or with the origin if there are no
// snakes.
Vec2 DragonAndSnakeGame::PointerInWorld() const {
    const Camera* camera = SteroController::CurrentCamera.get();
    if (!camera) return match.roles.empty() ? Vec2{0} : match.user().head();
    return Vec2{camera->ScreenToWorld(Vec3{Input().pointer(), 0})};
}

void DragonAndSnakeGame::OnFrame() {
    // While the frame's help or rank panel holds the game still, the snakes neither move nor turn.
    if (match.roles.empty() || Time::delta() <= 0) return;
    UserInput input;
    if (match.running) {
        const Vec2 head = match.user().head(), point = PointerInWorld();
        // The arrow points at the touch, and the snake heads for it.
        const float theta = std::atan2(head.y - point.y, head.x - point.x) * 57.29578f;
        // theta runs from the pointer to the head, so the arrow needs half a turn more. With the
        // pointer straight to the right, theta is 180 and the arrow stands at 360, which is 0,
        // along its own +x. turnTo is then 90, as the snake's angle counts from straight down.
        bodies.front().Find("head/dir").SetEuler({0, 0, theta + 180});
        input.turnTo = theta - 90;
        input.skill0 = Input().PointerDown(0);
        // When both go down in one frame, the first skill is used and the second press is dropped.
        input.skill1 = !input.skill0 && Input().PointerDown(1);
    }
    // Kept from before the step, so that the difference after it tells what happened. A death is
    // tested first, and its sound takes the place of the eating sound.
    const int length = match.user().targetNodeCount, deaths = match.user().deaths;
    match.Step(Time::delta(), input);
    if (match.user().deaths > deaths)
        kit::PlayEffect("sfx/hurt");
    else if (match.user().targetNodeCount > length)
        kit::PlayEffect("eat");
    // Asked anew, because the step may have ended the match. over_ then lets GameOver run a single
    // time, though frames keep coming.
    if (match.running) {
        // Whole seconds are cut, not rounded: 65.9 shows as 01:05. A remainder below zero shows as
        // 00:00.
        const int seconds = static_cast<int>(std::max(0.f, match.gameTimeRemain));
        gameTimeText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
        lengthText->text = std::to_string(match.user().targetNodeCount);
        const Vec2 head = match.user().head();
        // Maps the arena to the mini-map: -300 goes to 0, 0 to 100 and 300 to 200.
        myPosIcon.At((head.x + 300) / 3, (head.y + 300) / 3);
        // The share of the cooldown still to wait: 3 seconds left of 12 fill a quarter. An empty
        // slot gives 0.
        const auto fill = [](const std::optional<Skill>& skill) {
            return skill ? std::clamp(skill->CdRemain / skill->Cd(), 0.f, 1.f) : 0.f;
        };
        skill0Image->fillAmount = fill(match.user().skill0);
        skill1Image->fillAmount = fill(match.user().skill1);
    } else if (!over_) {
        GameOver();
    }
    DrawSnakes();
    DrawFoods();
    DrawEffects();
    ShowRanking();
    FollowHead();
}

void DragonAndSnakeGame::FollowHead() {
    const Vec2 head = match.user().head();
    if (const Node rig = kit::CameraRig()) {
        const Camera* camera = SteroController::CurrentCamera.get();
        // The rig is moved, not the camera, so the camera's distance from it is taken off. With
        // the camera 2 to the right of the rig and the head at x = 50, the rig goes to 48 and the
        // camera stands at 50. The rig keeps its depth.
        const Vec3 offset = camera ? camera->node().position() - rig.position() : Vec3{0};
        rig.SetPosition(Vec3{head.x - offset.x, head.y - offset.y, rig.position().z});
    }
}

void DragonAndSnakeGame::DrawSnakes() {
    for (size_t s = 0; s < bodies.size() && s < match.roles.size(); ++s) {
        const Snake& snake = match.roles[s];
        const Node body = bodies[s];
        const Node head = body.ChildAt(0), tail = body.ChildAt(1);
        head.SetPosition(snake.head()).SetAngle(snake.rotation);
        head.Find("nickname").SetEuler({0, 0, 0});
        tail.SetPosition(snake.nodes.back().at);
        tail.Get<SpriteRenderer>().sortingOrder = -static_cast<int>(snake.nodes.size()) - 1;
        // The first and last nodes are the head and tail: 5 nodes need 3 segments, with orders
        // 599, 598 and 597, and the tail at -6. Surplus ones go from the end by DestroyNow,
        // because the loop counts the children again after each removal.
        const int segments = static_cast<int>(snake.nodes.size()) - 2;
        while (body.childCount() - 2 > segments) body.ChildAt(body.childCount() - 1).DestroyNow();
        while (body.childCount() - 2 < segments) {
            const Node segment = body.Child(fmt::format("node{}", body.childCount() - 2));
            AddSprite(segment, SpriteOf(snake.role, "node0"), 0);
        }
        for (int i = 0; i < segments; ++i) {
            // Piece 0 is the head, so segment i shows piece i + 1 and stands at child 2 + i.
            const Piece& piece = snake.nodes[i + 1];
            const Node segment = body.ChildAt(2 + i);
            auto& look = segment.Get<SpriteRenderer>();
            look.sprite = SpriteOf(snake.role, piece.look == 0 ? "node0" : "node1");
            look.sortingOrder = kHeadOrder - 1 - i;
            segment.SetPosition(piece.at);
        }
    }
}

// Matches nodes to foods by id: a new id gets a node, a known one keeps its own, and a node whose
// food has gone is destroyed.
void DragonAndSnakeGame::DrawFoods() {
    std::map<int, Node> kept;
    for (const Food& food : match.foods) {
        auto found = foodNodes_.find(food.id);
        Node piece;
        if (found == foodNodes_.end()) {
            piece = Node::Instantiate(foodPrefabs[food.kind], node());
            piece.SetName(fmt::format("food_{}", kFoodWords[food.kind]));
            // Place and size are set once, at creation. A food that moved before being eaten would
            // not be followed.
            piece.SetPosition(food.at).SetAngle(food.rotation).SetScale(food.scale).Show();
        } else {
            piece = found->second;
        }
        if (food.eaten) {
            // It flies into the mouth that ate it, shrinking away.
            const float t = std::min(1.f, food.eatenFor / kEatSeconds);
            piece.SetPosition(food.at + (food.eatenAt - food.at) * t).SetScale(food.scale * (1 - t));
        }
        kept[food.id] = piece;
    }
    for (const auto& [id, piece] : foodNodes_)
        if (!kept.contains(id)) piece.DestroyNow();
    foodNodes_ = std::move(kept);
}

// Works by id as DrawFoods does, but places the picture anew in each frame, since effects move and
// fade. The sounds belong to the creation branch, so each effect is heard once.
void DragonAndSnakeGame::DrawEffects() {
    std::map<int, Node> kept;
    for (const Effect& effect : match.effects) {
        auto found = effectNodes_.find(effect.id);
        Node picture;
        if (found == effectNodes_.end()) {
            picture = node().parent().Child(std::string(EffectName(effect.kind)));
            AddSprite(picture, std::string(EffectName(effect.kind)), kEffectOrder);
            if (effect.kind == EffectKind::RocketBoom || effect.kind == EffectKind::Rocket) kit::PlayEffect("boom");
            if (effect.kind == EffectKind::Wine || effect.kind == EffectKind::Net) kit::PlayEffect("sfx/whoosh");
        } else {
            picture = found->second;
        }
        picture.SetPosition(effect.at).SetAngle(effect.rotation).SetScale(effect.scale);
        picture.Get<SpriteRenderer>().color = Color{effect.white, effect.white, effect.white, effect.alpha};
        kept[effect.id] = picture;
    }
    for (const auto& [id, picture] : effectNodes_)
        if (!kept.contains(id)) picture.DestroyNow();
    effectNodes_ = std::move(kept);
}

void DragonAndSnakeGame::ShowRanking() {
    if (match.sorts == shownSorts_ || match.ranking.size() != 6) return;
    // Must be read before shownSorts_ is overwritten in the next line.
    const bool first = shownSorts_ < 0;
    shownSorts_ = match.sorts;
    for (int place = 0; place < 6; ++place) {
        const Node text = roleRankTexts[match.ranking[place]]->node();
        // Place 0 stands at 55, place 1 at 15 and place 5 at -145.
        const float y = kRankTop - kRankStep * static_cast<float>(place);
        if (first)
            text.At(text.anchoredPosition().x, y);
        else
            Tween(text).MoveTo(Vec2{text.anchoredPosition().x, y}, 0.5f);
    }
}

void DragonAndSnakeGame::GameOver() {
    over_ = true;
    // OnFrame calls this when the match has already stopped; a call from elsewhere ends it here,
    // before medals and rank are read.
    if (match.running) match.GameOver();
    const std::array<bool, 3> medals = match.Medals();
    for (int i = 0; i < 3; ++i) gameOverPanel.ChildAt(1 + i).SetActive(medals[i]);
    // The length of the last frame, which the result reports.
    lengthText->text = std::to_string(match.user().targetNodeCount);
    gameOverPanel.Find("Text").Get<Text>().text = std::to_string(match.Rank());
    gameOverPanel.Find("Text (1)").Get<Text>().text =
        TipsController::Text("最终长度") + std::to_string(match.user().targetNodeCount);
    if (dragonandsnake::Instance) dragonandsnake::Instance->LiftScreen(true);
    gameOverPanel.Show();
    kit::PlayEffect(match.Medals()[0] ? "sfx/win" : "sfx/game_over");
}

// Bodies and effects hang under the scene root, so hiding this node would leave them on screen.
// The maps must be emptied along with their nodes, or the next match's drawing would reach for
// nodes already destroyed.
void DragonAndSnakeGame::Leave() {
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) it->DestroyNow();
    bodies.clear();
    for (const auto& [id, piece] : foodNodes_) piece.DestroyNow();
    foodNodes_.clear();
    for (const auto& [id, picture] : effectNodes_) picture.DestroyNow();
    effectNodes_.clear();
    match.Leave();
    const Node canvas = node().parent().Find("Canvas");
    canvas.Find("lobby").Show();
    canvas.Find("gameui").Hide();
    gameOverPanel.Hide();
    if (dragonandsnake::Instance) dragonandsnake::Instance->LiftScreen(false);
    // Hiding is also what lets the next Show run OnEnabled, which starts a fresh match.
    node().Hide();
}

}  // namespace orvanta::snake_arena
