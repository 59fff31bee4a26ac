#include "cube_game.h"

#include "engine/base/log.h"
#include "games/kit/stage_look.h"
#include "treatment/treat_manager.h"

namespace orvanta::cube_dodge {

void CubeItem::Init(float gravity, CallBack callBack) {
    node().Get<Body2D>().gravityScale = gravity;
    callBackAction_ = std::move(callBack);
}

void CubeItem::OnCollisionEnter(const Contact& contact) {
    Log::Info("cube met " + contact.name);
    if (!callBackAction_) return;
    if (contact.name == kCharacter) callBackAction_(false, *this);
    if (contact.name == kBottomWall) callBackAction_(true, *this);
}

void CharacterControl::OnCreated() {
    leftBtn->onClick.Add([this] { StepLeft(); });
    rightBtn->onClick.Add([this] { StepRight(); });
}

void CharacterControl::Init() {
    lane_ = {};
    canMove = true;
    node().SetPosition({lane_.x(), kFigureY, node().position().z});
}

void CharacterControl::MoveTo(Lane lane) {
    lane_ = lane;
    node().SetPosition({lane_.x(), kFigureY, node().position().z});
    kit::PlayEffect("sfx/step");
}

void CharacterControl::OnFrame() {
    const InputState& input = Input();
    if (canMove && input.KeyDown(Key::Right)) StepRight();
    if (canMove && input.KeyDown(Key::Left)) StepLeft();
    // A swipe acts whether or not the figure may move.
    if (input.PointerDown()) mousePosX_ = input.pointer().x, pressed_ = true;
    // Only a release whose press the game saw ends a swipe: one that began on the frame is not the figure's.
    if (!input.PointerUp() || !std::exchange(pressed_, false)) return;
    if (input.pointer().x < mousePosX_) StepLeft();
    if (input.pointer().x > mousePosX_) StepRight();
}

void HideCubeGameManager::OnStarted() {
    play_.Begin(node(), {}, game_type::k2D);
    // Both eyes see the figure, the floor and the scenery, flat, in every stage.
    kit::ForStage(character->node(), SteroSide::Both, 0);
    kit::ForStage(bottomWall, SteroSide::Both, 0);
    for (const Node& part : scenery.children()) kit::ForStage(part, SteroSide::Both, 0, SteroLayer::Far);
    if (TreatmentType{TreatManager::currentStage} == TreatmentType::VisualStimulation) scenery.Hide();
    play_.onOver.Add([this] { music->Stop(); });
    GameStart();
}

void HideCubeGameManager::GameStart() {
    waves_ = {};
    play_.SetScore(0);
    character->Init();
    cubeGroup.DestroyChildren();
    cubeItems_.clear();
    cubeCreating_ = true;
}

void HideCubeGameManager::OnFrame() {
    if (const auto gravity = waves_.Advance(Time::delta(), cubeCreating_)) CreateCube(*gravity);
}

void HideCubeGameManager::CreateCube(float gravity) {
    Log::Info("cube gravity " + ToText(gravity));
    for (const CubeDraw& draw : DrawWave(waves_.most(), static_cast<int>(cubeSprites.size()), Random())) {
        const Node cube = Node::Instantiate(cubeCloneObj, cubeGroup);
        cube.SetLocalPosition({kLaneX[draw.lane], kSpawnY, 0}).SetScale(kCubeScale);
        auto& item = cube.Get<CubeItem>();
        item.Init(gravity, [this](bool floor, CubeItem& hit) { GameResult(floor, hit); });
        cube.Get<SpriteRenderer>().sprite = cubeSprites[draw.picture];
        // To the right eye in simultaneous vision, at the stage's depths in stereopsis: the stage is applied to
        // every cube on screen after each wave, so that those still falling take the next depths too.
        kit::ForEyes(cube).steroSideSimul = SteroSide::Right;
        cubeItems_.push_back(item);
    }
    QZController::SetTreatData();
}

void HideCubeGameManager::GameResult(bool floor, CubeItem& cube) {
    if (floor) {
        std::erase(cubeItems_, Ref<CubeItem>(cube));
        kit::PlayEffect("land");
        // It falls through the floor, and can no longer meet the figure.
        cube.node().Get<Collider2D>().isTrigger = true;
        cube.node().Destroy(kFallThroughSeconds);
        play_.AddScore(1);
        return;
    }
    if (!cubeCreating_) return;
    cubeCreating_ = false;
    kit::PlayEffect("sfx/hurt");
    character->canMove = false;
    for (const Ref<CubeItem>& item : cubeItems_)
        if (item) item->node().Get<Body2D>().type = BodyType::Static;
    kit::Play::KeepBest(kBestKey, play_.score());
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::cube_dodge
