/*
 * Puts altered level texts into zip bundles and checks that the game's reader refuses them or that
 * the program returns to the lobby. The copy of the bundles starts as links to the shipped ones;
 * Install swaps a link for an edited file and notes the link's target in `shipped_`, from which
 * Restore makes the link again. Reads leaves that copy alone and mounts a small probe bundle
 * instead. Start has to come first, since bundle paths build on `bundles_` and the lobby is
 * compared with the count in `roots_`.
 */
#include "tests/support/level_files.h"

#include <zip.h>

#include "core/bundles/bundle_unit.h"
#include "engine/assets/archive.h"
#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// Where a bundle keeps a text asset.
std::string EntryOf(const kit::RegisteredLevelFile& file) { return "text/" + file.asset; }

/// Writes `text` as the bundle's entry, as a damaged install or a half-written update leaves it; or, with `create`,
/// makes a bundle of that entry alone.
void Rewrite(const fs::path& bundle, const std::string& entry, const std::string& text, bool create = false) {
    int error = 0;
    // Without `create` the bundle must exist already; with it, whatever the file held is dropped.
    zip* archive = zip_open(bundle.c_str(), create ? ZIP_CREATE | ZIP_TRUNCATE : 0, &error);
    ASSERT_TRUE(archive) << bundle;
    // A bundle that is not made afresh has the entry already, under its index.
    const auto store = [archive, create](const std::string& name, const std::string& bytes) {
        // The source neither copies nor frees the bytes, and libzip reads them only in zip_close,
        // so `text` and `index` must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
        bool stored = false;
        if (source && index >= 0)
            stored = zip_file_replace(archive, index, source, 0) == 0;
        else if (source && create)
            stored = (index = zip_file_add(archive, name.c_str(), source, 0)) >= 0;
        // A successful replace or add hands the source to the archive; after a failure it still
        // belongs to this code. An entry missing from an existing bundle also ends here, as a
        // failed expectation, and is not added.
        if (!stored) zip_source_free(source);
        return stored && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
    };
    // The index of a bundle that holds the one text: its kind, its name and its entry, apart by tabs.
    const std::string index = "text\t" + entry.substr(entry.find('/') + 1) + "\t" + entry + "\n";
    EXPECT_TRUE(store(entry, text) && (!create || store("index", index))) << entry;
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

}  // namespace

Json TextTable(const char* name) {
    const auto asset = FindAsset<TextAsset>(name);
    return asset ? Json::Parse(asset->text) : Json();
}

int Setting(const char* variable, int fallback) {
    // getenv gives null for an unset variable, which must not reach the parser as a string.
    const char* text = std::getenv(variable);
    return ParseInt(text ? text : "").value_or(fallback);
}

void ExpectTheLobbyAsItWas(size_t rootsBefore, bool clockRuns) {
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(Screen::cursorVisible);
    EXPECT_FALSE(clockRuns);
    EXPECT_EQ(World::roots().size(), rootsBefore);
    // Exactly one camera may remain, so one left behind by a game fails here.
    EXPECT_THAT(World::FindAll<Camera>(),
                testing::ElementsAre(&SteroController::_instance->cameraNormal.Get<Camera>()));
    EXPECT_TRUE(World::FindAll<Stero2D>().empty());
    // Sounds that play once may still be ringing out; only a loop other than the lobby's counts as
    // left over.
    for (const Audio::Sound& sound : Audio::Playing())
        EXPECT_TRUE(!sound.loop || sound.clip == "music/lobby") << sound.clip;
}

LevelFileTest::LevelFileTest() {
    // In seconds, so ten hours for each of the five stages.
    constexpr int kLongDay = 36000;
    std::vector<StandInServer::Project> projects;
    for (int stage = 0; stage <= 4; ++stage) projects.push_back({.stage = stage, .seconds = kLongDay});
    server().SetPlan(projects);
}

void LevelFileTest::Start() {
    bundles_ = UseCopyOfBundles();
    Login();
    // Counted after the login, as the baseline for each later return to the lobby.
    roots_ = World::roots().size();
}

int LevelFileTest::ForEachLevelFile(
    const std::function<void(const Json& scene, const kit::RegisteredLevelFile& file)>& visit, bool goOn) {
    std::set<std::string> seen;
    int files = 0;
    const Json table = TextTable("Txt/scene");
    for (const auto& [list, entries] : table.members())
        for (const Json& entry : entries.items()) {
            const std::string scene = entry["sceneName"].Text();
            // The list name is tested before the insert, so a scene that stands in "sceneCheck"
            // and in another list is still visited through the other one.
            if (list == "sceneCheck" || !seen.insert(scene).second) continue;
            for (const kit::RegisteredLevelFile& file : kit::LevelFilesOf(scene)) {
                ++files;
                visit(entry, file);
                // HasFailure also sees failures from before this call; the count includes the file
                // just visited.
                if (HasFailure() && !goOn) return files;
            }
        }
    return files;
}

fs::path LevelFileTest::BundleOf(const Json& scene) const {
    return bundles_ / BundleUnit::GetBundleNames(SceneManager::get_scene_path(scene["prefabName"].Text()));
}

std::string LevelFileTest::ShippedText(const Json& scene, const kit::RegisteredLevelFile& file) const {
    // Once Install has run, the path in the copy is an edited file and no longer a link, so the
    // shipped bundle is known only from `shipped_`.
    const auto shipped = shipped_.find(BundleOf(scene));
    return Archive(shipped == shipped_.end() ? fs::canonical(BundleOf(scene)) : shipped->second).Read(EntryOf(file));
}

void LevelFileTest::Install(const Json& scene, const kit::RegisteredLevelFile& file, const std::string& text) {
    const fs::path bundle = BundleOf(scene);
    // On a second Install for the same bundle, canonical yields the edited copy itself, but
    // try_emplace keeps the target noted first. Each edit thus starts from the shipped bundle and
    // earlier ones do not pile up.
    const fs::path installed = shipped_.try_emplace(bundle, fs::canonical(bundle)).first->second;
    // Removes the link, not its target. Were the link left, copy_file would fail on the existing
    // name, and a rewrite would go through to the shipped bundle.
    fs::remove(bundle);
    fs::copy_file(installed, bundle);
    Rewrite(bundle, EntryOf(file), text);
}

void LevelFileTest::Restore(const Json& scene) {
    const auto shipped = shipped_.find(BundleOf(scene));
    // Nothing was installed for this scene, so its link is still in place.
    if (shipped == shipped_.end()) return;
    fs::remove(shipped->first);
    fs::create_symlink(shipped->second, shipped->first);
    shipped_.erase(shipped);
}

bool LevelFileTest::Reads(const Json& scene, const kit::RegisteredLevelFile& file, const std::string& text,
                          std::string* error) {
    // A bundle of its own for each text: an unmounted bundle stays open to the end of the frame, and a file that is
    // open gives the bundle as it was.
    const fs::path probe = DataFolder() / fmt::format("level_probe_{}.bundle", ++probes_);
    Rewrite(probe, EntryOf(file), text, true);
    const auto shipped = shipped_.find(BundleOf(scene));
    const std::shared_ptr<Bundle> own =
        Bundle::Open(shipped == shipped_.end() ? fs::canonical(BundleOf(scene)) : shipped->second);
    const std::shared_ptr<Bundle> bundle = Bundle::Open(probe);
    Mount(own);
    // Mounted after the shipped bundle, which holds an entry of the same name: the check has to
    // find the probe's text, and the scene's other assets in `own`.
    Mount(bundle);
    bool reads = true;
    try {
        file.check();
    } catch (const kit::LevelError& refused) {
        reads = false;
        if (error) *error = refused.what();
    }
    Unmount(bundle);
    Unmount(own);
    fs::remove(probe);
    return reads;
}

bool LevelFileTest::EnterEndsInTheLobby(const Json& scene) {
    Driver::Enter(scene["sceneName"].Text(), scene["treatmentType"][0].Int());
    constexpr float kMostSeconds = 5;
    // A scene that loads and stays open uses up the five seconds and gives false.
    if (!StepUntil([] { return SceneName() == "mainscene"; }, kMostSeconds)) return false;
    Settle();
    return true;
}

void LevelFileTest::ExpectTheBox(const kit::RegisteredLevelFile& file, size_t records, bool trained) {
    EXPECT_TRUE(ShowsText("加载资源出错，请重新安装客户端 : ")) << "no message";
    // The exchange clears the flag, so a test that damages many files saves one picture.
    if (std::exchange(firstShot_, false)) SaveShot("damaged_level_file");
    EXPECT_TRUE(World::Find("GameList"));
    EXPECT_THAT(Log::TakeFaults(), testing::Contains(testing::HasSubstr(file.asset)));
    // A trained round may add one record or none: with 3 before, both 3 and 4 pass.
    if (trained)
        EXPECT_LE(server().GameRecords().size(), records + 1);
    else
        EXPECT_EQ(server().GameRecords().size(), records);
    // Comes last, since the message is looked for while its box is open.
    CloseBoxes();
}

void LevelFileTest::LeaveToTheLobby() {
    FrameActions::BackMainGame();
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    // The member without arguments, which first steps half a second and then compares with
    // `roots_`.
    ExpectTheLobbyAsItWas();
}

}  // namespace orvanta
