#pragma once

#include <map>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/component.h"
#include "treatment/scripting/lua_state.h"

namespace orvanta {

class RenderTexture;

/// The globals that a script is given by name.
using ScriptSets = std::map<std::string, script::Value>;

/// Runs a script on an object of a scene. The script may define Awake, Start, Update, OnEnable and OnDestroy.
class LuaBehaviour : public Component {
public:
    Asset<TextAsset> scriptFile;
    /// Without `scriptFile`: a file in the running scene's script folder.
    std::string scriptPath;
    std::map<std::string, std::string> behaviourSets;

private:
    void OnCreated() override;
    void OnEnabled() override { CallScript("OnEnable"); }
    void OnStarted() override { CallScript("Start"); }
    void OnFrame() override;
    void OnDestroyed() override { CallScript("OnDestroy"); }
    void CallScript(const char* function) const;

    std::optional<script::LuaState::Environment> scriptEnv_;
};

/// A piece of interface that a script drives. The script may define Init, Update, OnRenderImage and OnDestroy.
class LuaCompontent : public Component {
public:
    Asset<TextAsset> scriptFile;

    /// Starts the script, or calls its Init again with new values. Throws when the script fails.
    void Init(const ScriptSets& sets);
    void UnInit();

private:
    void OnFrame() override;
    void OnDestroyed() override { UnInit(); }
    void RenderImage(const script::Function& hook);

    std::optional<script::LuaState::Environment> scriptEnv_;
    bool isRun_ = false;
    /// For a script that has OnRenderImage, on a camera.
    std::shared_ptr<RenderTexture> source_, destination_;
};

/// Loads the script-driven pieces "debugger" (a dialog), "timer" and "rank" from their templates.
struct ComponentManager {
    /// Shows a piece with these values. All but "rank" are kept for the next time. Throws when its script fails.
    static LuaCompontent& LoadComponent(const std::string& name, ScriptSets sets = {});
    static LuaCompontent& LoadLuaComponent(const std::string& name);
    static void RemoveComponent(const std::string& name);
    static void ShowTimer();
    static void HideTimer();
    static std::string GetAssetsPath();
    static std::string GetComponentAssetPath(const std::string& name);

    static inline std::map<std::string, Ref<LuaCompontent>> compontents;
    static inline Node timerOBJ;
};

}  // namespace orvanta
