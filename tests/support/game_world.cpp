/*
 * Opens one game scene over a temporary data folder and drives it with posted mouse input. Open
 * builds the stereo controller, mounts the scene's bundle and instantiates its template; Tap and
 * Drag then post events and run frames between them. TearDown unmounts the bundle and resets the
 * static scene state, which would otherwise carry over into the next test.
 */
#include <cstdlib>

#include "core/bundles/bundle_unit.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"
#include "stereo/stereo_controller.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"
#include "treatment/scene_manager.h"

namespace orvanta {

void kit::StandInPlay::Begin(Ref<Canvas> canvas, int gameType, const std::vector<Slot>& shownSlots) {
    begun = true;
    if (std::ranges::find(shownSlots, Slot::Score) != shownSlots.end()) Show(Slot::Score, "0", {});
    // A game with its own camera leaves the controller's static canvas and type as they were.
    if (gameType == Play::kOwnCamera) return;
    SteroController::GameCanvas = std::move(canvas);
    SteroController::gameType = gameType;
    if (SteroController::_instance) SteroController::ApplyChange();
}

GameWorldTest::GameWorldTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvanta-world-XXXXXX";
    // mkdtemp writes the real name over the six X's in place, so `pattern` holds the folder's path
    // from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make the folder " + pattern);
    SetDataFolder(data_ = pattern);
}

GameWorldTest::~GameWorldTest() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

Node GameWorldTest::Open(std::string_view scene, int frames) {
    picture::Open(1920, 1080);
    Node::Create("root").Child("Zero", SteroController::Build);
    SteroController::_instance->Load();
    const std::string path = SceneManager::get_scene_path(scene);
    const Template game = BundleUnit::LoadTemplate(path);
    if (!game) throw std::runtime_error("No template for " + path);
    bundle_ = BundleUnit::LoadBundleWithBundleName(BundleUnit::GetBundleNames(path));
    Mount(bundle_);
    SceneManager::currentSceneInfo.sceneName = SceneManager::currentSceneInfo.prefabName = std::string(scene);
    Node made;
    Time::RestartSceneClock();
    // The callback writes to a local by reference, so it has to run before Open returns.
    Node::Instantiate(game, Node::Create(std::string(scene)), [&made](Node node) { made = node.SetName("main"); });
    RunFrames(frames);
    return made;
}

void GameWorldTest::TearDown() {
    WorldTest::TearDown();
    if (bundle_) Unmount(bundle_);
    BundleUnit::loadedBundles.clear();
    SceneManager::currentSceneInfo = {};
}

void GameWorldTest::Tap(Vec2 point) {
    PostInput(input_event::MouseButton{0, true, point});
    RunFrames(1);
    PostInput(input_event::MouseButton{0, false, point});
    RunFrames(1);
}

void GameWorldTest::Tap(Node node) { Tap(ScreenRect(node).center()); }

void GameWorldTest::Drag(Vec2 from, Vec2 to, int frames, int hold) {
    PostInput(input_event::MouseButton{0, true, from});
    RunFrames(1);
    // With 4 frames the moves land at 1/4, 1/2, 3/4 and the whole of the way; with 0 there is no
    // move, only the release at `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        PostInput(input_event::MouseMove{Lerp(from, to, static_cast<float>(frame) / frames)});
        RunFrames(1);
    }
    RunFrames(hold);
    PostInput(input_event::MouseButton{0, false, to});
    RunFrames(1);
}

}  // namespace orvanta
