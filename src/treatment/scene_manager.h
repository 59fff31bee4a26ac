#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "treatment/scene_info.h"

namespace orvanta {

/// Registers the template of a scene: `const RegisterScene kScene("frog_crossing", Scene);`
struct RegisterScene {
    RegisterScene(std::string_view prefabName, const std::function<void(Node)>& build);
};

/// Keeps the main scene, which is built once and then only hidden and shown, and at most one game or check.
struct SceneManager {
    static constexpr char kMainScene[] = "mainscene";

    /// What is shown, and what was shown before it. The name is empty where there is none yet.
    static inline SceneInfo currentSceneInfo;
    static inline SceneInfo lastSceneInfo;
    static inline SceneInfo mainSceneInfo;

    // Each root has one child, the scene itself, called "main".
    static inline Node mainscene_root;
    static inline Node mainscene_curr;
    static inline bool mainscene_loaded = false;
    static inline Node game_root;
    static inline Node game_curr;

    /// "mainscene", or a scene of the current stage's list; any other name does nothing.
    static void LoadScene(std::string sceneName);
    static void BackToMain();

    static void load_main();
    static Routine load_main_async();
    /// Builds the main scene afresh, as after a change of language.
    static void reload_main();
    static void UnloadMainScene();

    /// Replaces the current game. When its template cannot be loaded, says so and goes back to the game list.
    static void load_other(SceneInfo scene);
    /// Removes the current game, if any, with whatever it has made without a parent.
    static void unload_current_scence();
    /// Removes the game without the way back through the main scene, so nothing is uploaded.
    static void AbandonGame();

    /// A copy, under the game root, of the template "Assets/Res/Prefabs/Other/<scene>/<assetName>.prefab".
    static Node LoadSceneAssets(std::string_view assetName);
    /// Extra bundles that a script has opened, by name.
    static inline std::vector<std::string> game_ab_list;
    static void unload_current_scence_assets();

    static std::string get_scene_path(std::string_view name);
    static std::string GetPersistentPath();
    static std::string GetSceneAssetsPath();
    static std::string GetCurrentSceneAssetsPath();
    static std::string GetStreamingAssetPath();
};

}  // namespace orvanta
