/*
 * Checks the naming rules on plain strings, then loading and unloading against real bundle files,
 * which must therefore be present in the asset folder.
 */
#include "core/bundles/bundle_unit.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(BundleUnit, NamesABundleAfterItsAsset) {
    // One case for each rule: spaces and nested folders, an atlas path, a shader that takes its
    // folder's name, and a picture without a bundle.
    const std::map<std::string, std::string> names = {
        {"Assets/Res/Prefabs/Other/my game/Hint Box.prefab", "prefabs_other_my_game_hint_box.bundle"},
        {BundleUnit::AtlasPath("commons0"), "atlas_high_commons0.bundle"},
        {"Assets/Res/Shaders/Blend.shader", "shaders.bundle"},
        {"Assets/Res/Images/cn/title.png", ""}};
    for (const auto& [path, name] : names) EXPECT_EQ(BundleUnit::GetBundleNames(path), name);
}

TEST(BundleUnit, OpensDependenciesAndForgetsWhatFailedOrWasUnloaded) {
    const std::string name = "prefabs_scenes_mainscene.bundle";
    const auto bundle = BundleUnit::LoadBundleWithBundleName(name);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(BundleUnit::loadedBundles.contains("atlas_high_commons0.bundle"));
    // The same pointer shows that the second call was answered from the cache.
    EXPECT_EQ(BundleUnit::LoadBundleWithBundleName(name), bundle);
    BundleUnit::UnLoadBundle("Assets/Res/Prefabs/Scenes/mainscene.prefab");
    EXPECT_FALSE(BundleUnit::loadedBundles.contains(name));

    EXPECT_FALSE(BundleUnit::LoadBundle<TextAsset>("Assets/Res/Txt/absent.json"));
    // A failed open must leave no entry, or later calls would find a null bundle there.
    EXPECT_FALSE(BundleUnit::loadedBundles.contains("txt_absent.bundle"));
}

}  // namespace
}  // namespace orvanta
