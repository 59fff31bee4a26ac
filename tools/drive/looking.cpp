/*
 * Answers what is on the screen, which scenes exist and what the present frame looks like, without
 * running a frame. Controls are found by the end of their path: `FindFirstControl` does the
 * search, `FindControl` narrows it to one name, and `PathEndsWith` decides each match.
 */
#include "core/server/bll.h"
#include "engine/assets/text_asset.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_space.h"
#include "tools/drive/driver.h"
#include "treatment/scene_manager.h"

namespace orvanta {

Vec2 Driver::ScreenPointOf(Node node) { return LocalToScreen(node, node.rect().center()); }

// Needs a main camera and throws where there is none.
Vec2 Driver::ScreenPointOf(Vec3 world) {
    if (!Camera::Main()) throw DriveError("There is no camera");
    return Camera::Main()->WorldToScreen(world);
}

// Compares from the last name backwards while climbing the parents. For "GameOverPanel/Replay" the
// first round takes "Replay" (from 14 to 20) and the second "GameOverPanel" (from 0 to 13), where
// the start of 0 ends the match. Names must match whole, and running out of parents first means no
// match.
bool Driver::PathEndsWith(Node node, std::string_view control) {
    for (size_t end = control.size(); node; node = node.parent()) {
        const size_t slash = control.rfind('/', end - 1);
        const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
        if (node.name() != control.substr(start, end - start)) return false;
        if (start == 0) return true;
        end = slash;
    }
    return false;
}

Node Driver::FindControl(std::string_view control) {
    const std::string_view controls[] = {control};
    const auto found = FindFirstControl(controls);
    return found ? found->node : Node{};
}

std::optional<ReachableControl> Driver::FindFirstControl(std::span<const std::string_view> controls) {
    // Only the objects so named are tried, which spares the hit tests of every other control on the screen.
    const auto reachable = ReachableControls([controls](Node node) {
        return std::ranges::any_of(controls, [node](std::string_view control) { return PathEndsWith(node, control); });
    });
    // The names form the outer loop, so an earlier name wins even where a later one's control
    // comes first among the reachable ones.
    for (std::string_view control : controls)
        for (const ReachableControl& candidate : reachable)
            if (PathEndsWith(candidate.node, control)) return candidate;
    return {};
}

std::vector<std::string> Driver::Texts() {
    std::vector<std::string> texts;
    for (const VisibleText& shown : VisibleTexts()) texts.push_back(shown.text);
    return texts;
}

bool Driver::ShowsText(std::string_view part) {
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return Contains(text, part); });
}

std::string Driver::SceneName() { return SceneManager::currentSceneInfo.sceneName; }

std::vector<Driver::ListedScene> Driver::Scenes() {
    // The stage lists are read below, so they are filled first if nobody has done so yet.
    if (!BLL::baseConfigReady) BLL::updateSceneInfoList();
    const Json sources = Json::Parse(Asset<TextAsset>("Txt/scene_sources")->text);

    std::vector<ListedScene> scenes;
    const auto add = [&](const SceneInfo& info) {
        auto listed = std::ranges::find(scenes, info.sceneName, &ListedScene::name);
        // A scene met again only gains a stage; its type and folder stay those of the first entry.
        // One with entries of treatment types 1 and 3 is listed once, with the stages {1, 3}.
        // `insert` returns the new element, so `listed` stays valid when the vector grows.
        if (listed == scenes.end())
            listed =
                scenes.insert(listed, {info.sceneName, {}, info.sceneType, sources[info.sceneName]["folder"].Text()});
        listed->stages.push_back(static_cast<int>(info.treatmentType));
    };
    for (int stage = 0; stage < kStageCount; ++stage) std::ranges::for_each(BLL::ScenesOfStage(stage), add);
    std::ranges::for_each(BLL::sceneC, add);
    return scenes;
}

Bitmap Driver::Shot() {
    Graphics::DrawFrame();
    return Graphics::ReadScreen();
}

void Driver::WriteShot(const std::filesystem::path& file) {
    // A shot goes only into a folder that is there; whoever looks at it, or writes it at the same time, never sees
    // half a picture.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // Checked before drawing, so a wrong folder fails early. A bare "shot.png" has no parent path
    // and goes to the current folder.
    if (!std::filesystem::is_directory(folder)) throw DriveError("Cannot write " + file.string() + ": no such folder");
    const Bitmap shot = Shot();
    if (!WriteFileAtomically(file, ToLower(file.extension().string()) == ".ppm" ? shot.EncodePpm() : shot.EncodePng()))
        throw DriveError("Cannot write " + file.string());
}

}  // namespace orvanta
