/*
 * Runs the game from choosing a level through dragging blocks to the run and its result.
 * StartGame() clears the last attempt and copies a set of blocks and a runner; PlayGame() lets the
 * blocks fall and the runner go; a JMGLCollision on the runner or its head reports the end to
 * GameOver(). They meet through JMGLManager::Ins, whose isCanMove divides the phases: blocks can
 * be dragged while it is false, and the runner moves while it is true. A block's own isCanMove
 * means that the pointer holds it.
 */
#include "road_game.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"

namespace orvanta::block_road {

int JMGLManager::HighLevel() { return Preferences::GetInt(kHighLevelKey, 1); }
void JMGLManager::SetHighLevel(int levels) { Preferences::SetInt(kHighLevelKey, levels); }

void JMGLManager::OnCreated() {
    Ins = this;
    roads_ = kRoads.Load();
}

void JMGLManager::OnDestroyed() {
    // A newer manager may already have taken the place, and must keep it.
    if (Ins == this) Ins = nullptr;
}

void JMGLManager::OnStarted() {
    curGameLevel = 0;
    isCanMove = false;
    isGameOver = false;
    UpdateSelectSuo();
    // Without the frame, as in a test of the rules, the button stays in the game's own corner.
    if (QZController::UI) FrameActions::AddTopRightTop(SelectButton);

    canvas->SetPlaneDistance(100);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmAudioSource->Stop(); });
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    Camera& camera = stage->camera();
    camera.orthographic = true;
    // A little from above, so that the tops of the road and the blocks show.
    camera.node().SetEuler({kCameraPitch, 0, 0});
    // Backing away along its own view direction keeps the world's origin in the middle of the
    // picture, whatever the pitch.
    camera.node().SetPosition(-camera.node().forward() * 20.f);
    SteroController::SetOrthographicSize(6);
    play_.SetScore(score);

    screenAspect = Screen::aspect();
    Log::Info(
        fmt::format("当前屏幕分辨率 {0} , {1}-- 适配一下人位置 : {2}", Screen::width, Screen::height, screenAspect));
    uiCanvas->ScaleWithScreen({1920, 1080}, screenAspect > 1.9f ? 1.f : 0.f);
    OpenSelector();
}

void JMGLManager::OnFrame() {
    bgmAudioSource->volume = FrameActions::sound_music();
    if (!isCanMove || !player) return;
    player.MoveBy({kRunSpeed * Time::delta(), 0, 0});
}

void JMGLManager::UpdateSelectSuo() {
    // A count, not an index: with 3 stored, levels 0 to 2 can be chosen and the rest stay locked.
    const int open = HighLevel();
    for (size_t i = 0; i < suoList.size(); ++i) {
        suoList[i].SetActive(static_cast<int>(i) >= open);
        togglesList[i]->interactable = static_cast<int>(i) < open;
    }
}

void JMGLManager::OpenSelector() {
    UpdateSelectSuo();
    chooseHint.Hide();
    selector.Show();
}

void JMGLManager::StartGameSelect() {
    int chosen = -1;
    for (size_t i = 0; i < togglesList.size(); ++i)
        if (togglesList[i]->isOn) chosen = static_cast<int>(i);
    // With every toggle off there is no level to build.
    if (chosen < 0) {
        kit::Wag(chooseHint.Show());
        return;
    }
    selector.Hide();
    curGameLevel = chosen;
    StartGame();
}

void JMGLManager::StartGame() {
    isGameOver = false;
    // At once: the new runner stands where the old one stood, and must not strike it.
    for (const Node& made : levelAllObjs) made.DestroyNow();
    levelAllObjs.clear();
    bgmAudioSource->Play();
    playBtnObj.Show();
    selectKuangObj.Show();
    isCanMove = false;

    levelText->text = Tr("第 {0} 关", curGameLevel + 1);
    levelText->node().parent().Show();
    play_.SetLevel(curGameLevel + 1);

    curRealLevel = curGameLevel < static_cast<int>(roads_.size()) ? curGameLevel : 0;
    for (int road = 0; road < levelParent.childCount(); ++road)
        levelParent.ChildAt(road).SetActive(road == curRealLevel);

    // This must come before blocks() is called, since that reads the children of selectClone.
    selectClone = Node::Instantiate(blockSets.at(curRealLevel), levelSelectParent);
    for (JMGLMove* block : blocks()) block->ResetStartStatus();
    levelAllObjs.push_back(selectClone);

    Vec3 start = playerTrans.position();
    if (screenAspect < 1.6f) {
        start.x += kNarrowShift;
        uiCanvas->ScaleWithScreen({1920, 1080}, 0);
    }
    player =
        Node::Instantiate(playerTemplate, playerTrans.parent(), [start](Node runner) { runner.SetPosition(start); });
    player.FindInTree<Animator>(true)->SetFlag("idel", true);
    levelAllObjs.push_back(player);
}

std::vector<JMGLMove*> JMGLManager::blocks() const {
    std::vector<JMGLMove*> found;
    if (!selectClone) return found;
    for (int i = 0; i < selectClone.childCount(); ++i)
        if (auto* block = selectClone.ChildAt(i).TryGet<JMGLMove>()) found.push_back(block);
    return found;
}

void JMGLManager::PlayGame() {
    if (isCanMove || !player) return;
    playBtnObj.Hide();
    selectKuangObj.Hide();
    // Set before the blocks turn solid: from here on Blocks() is false for every contact, so a
    // block that touches its neighbour is not sent back to the shelf. It stays set until the next
    // StartGame().
    isCanMove = true;
    for (JMGLMove* block : blocks()) block->UseRigidbody();
    Animator& animator = *player.FindInTree<Animator>(true);
    animator.SetFlag("idel", false);
    animator.SetFlag("run", true);
    kit::PlayEffect("sfx/start");
}

void JMGLManager::GameOver(bool isWin) {
    // The feet and the head each carry a JMGLCollision, so one run can report its end twice; only
    // the first report counts.
    if (isGameOver) return;
    isGameOver = true;
    bgmAudioSource->Stop();
    // One callback serves both results, because StartGame() reads curGameLevel: a win raises it
    // below, a loss leaves it as it was.
    const auto next = [this] { StartGame(); };
    if (isWin)
        play_.LevelWon(next, "下一关", "恭喜你，闯关成功！");
    else
        play_.LevelLost(next, "重新开始", "很遗憾，闯关失败！");
    Animator* animator = player ? player.FindInTree<Animator>(true) : nullptr;
    if (animator) animator->SetFlag("run", false);
    if (isWin) {
        play_.SetScore(++score);
        if (animator) animator->SetFlag("idel", true);
        if (++curGameLevel >= kLevels) {
            curGameLevel = 0;
            play_.GameOver("游戏结束");
        }
    } else if (animator) {
        animator->SetFlag("die", true);
    }
    // With 3 levels open, winning level 2 makes curGameLevel 3 and opens a fourth, while winning
    // level 0 again changes nothing. After the last level it has gone back to 0, so the count
    // never passes kLevels.
    if (curGameLevel >= HighLevel()) {
        SetHighLevel(curGameLevel + 1);
        UpdateSelectSuo();
    }
}

void JMGLMove::OnCreated() {
    startPos = node().position();
    ResetStartStatus();
}

void JMGLMove::ResetStartStatus() {
    xObj.Hide();
    isCanMove = false;
    node().SetPosition(startPos);
    // As triggers, the parts report what they overlap without pushing it or being stopped by it
    // while the block is dragged.
    for (Collider3D* part : node().FindAllInTree<Collider3D>(true)) part->isTrigger = true;
    Body3D& body = node().Get<Body3D>();
    body.gravityScale = 0;
    body.Stop();
}

void JMGLMove::UseRigidbody() {
    isCanMove = false;
    xObj.Hide();
    for (Collider3D* part : node().FindAllInTree<Collider3D>(true)) part->isTrigger = false;
    node().Get<Body3D>().gravityScale = 1;
}

void JMGLMove::OnFrame() {
    const JMGLManager* game = JMGLManager::Ins;
    if (!game || game->isCanMove || game->selector.active() || !camera) return;
    const Vec2 pointer = Input().pointer();
    if (Input().PointerDown())
        if (const auto hit = camera->Pick(pointer); hit && hit->node.IsInside(node())) isCanMove = true;
    if (isCanMove)
        if (const auto at = camera->OnPlane(pointer, {}, {0, 0, 1})) {
            node().SetPosition({at->x, at->y, 0});
            node().Get<Body3D>().Stop();
        }
    // The exchange stands before the overlap test so that letting go ends the drag even when the
    // block lies free; it then stays where it was dropped.
    if (Input().PointerUp() && std::exchange(isCanMove, false) && overlaps_ > 0) {
        // Let go on something: nothing more moves, so no further overlap is reported; it goes back now.
        Log::Info("other 显示X");
        ResetStartStatus();
    }
}

bool JMGLMove::Blocks(const Contact& contact) {
    const JMGLManager* game = JMGLManager::Ins;
    // The road's pieces and the shelf have "Wall" in their names and may be touched freely, as a
    // block must enter its gap. The parts of other blocks do not, so they count.
    return contact.name.find("Wall") == std::string::npos && game && !game->isCanMove;
}

void JMGLMove::OnTriggerEnter(const Contact& contact) {
    if (!Blocks(contact)) return;
    ++overlaps_;
    OnTriggerStay(contact);
}

void JMGLMove::OnTriggerStay(const Contact& contact) {
    if (!Blocks(contact)) return;
    Log::Info("other 显示X " + contact.name);
    // A held block only shows the cross, since it may still be moved away. One that is not held
    // returns to startPos, which changes nothing for a block still on the shelf.
    if (isCanMove)
        xObj.Show();
    else
        ResetStartStatus();
}

void JMGLMove::OnTriggerExit(const Contact& contact) {
    if (Blocks(contact)) overlaps_ = std::max(0, overlaps_ - 1);
    // If the held block still overlaps something else, the next OnTriggerStay() shows the cross
    // again.
    xObj.Hide();
}

void JMGLCollision::OnFrame() {
    if (node().position().y < JMGLManager::kFallen) End("游戏结束 false", false);
}

void JMGLCollision::OnCollisionEnter(const Contact&) {
    if (node().name() == "PlayerHead") End("游戏结束", false);
}

void JMGLCollision::OnTriggerEnter(const Contact& contact) {
    if (contact.name == "PlayerHead") End("游戏结束", false);
    if (contact.name == "GameOver") End("游戏结束 win", true);
}

void JMGLCollision::End(std::string_view log, bool won) {
    Log::Info(log);
    // Reported before the node is destroyed, because GameOver() still looks for the runner's
    // animator.
    if (JMGLManager::Ins) JMGLManager::Ins->GameOver(won);
    node().Destroy();
}

}  // namespace orvanta::block_road
