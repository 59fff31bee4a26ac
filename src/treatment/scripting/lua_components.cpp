/*
 * Runs Lua scripts as components and manages the script-driven pieces of interface. Both component
 * kinds run their file in an environment of their own, hand it globals, and then call its
 * functions by name as the object lives. LuaBehaviour starts by itself in OnCreated, while
 * LuaCompontent waits for Init, which ComponentManager::LoadComponent calls after showing the
 * piece. Failures in hooks are logged, except in LuaCompontent's Init, where they reach the
 * caller.
 */
#include "treatment/scripting/lua_components.h"

#include "core/bundles/bundle_unit.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "treatment/scene_manager.h"
#include "treatment/scripting/binding.h"

namespace orvanta {
namespace {

using script::Harmless;
using script::LuaState;

/// Each kind of host has an interpreter of its own.
template <class Host>
LuaState& StateOf() {
    // Never deleted: references made by Keep call into the interpreter when they are released, so
    // it has to outlive every one of them.
    static auto& state = *new LuaState;
    return state;
}

// `self` is set before the file runs, so its top-level code can already use it. When the file
// fails this throws, and the caller's environment stays unset.
template <class Host>
LuaState::Environment RunScript(Host& host, const TextAsset& file) {
    LuaState::Environment environment = StateOf<Host>().NewEnvironment();
    environment.Set("self", script::ToValue(host));
    environment.Run(file.text, file.name);
    return environment;
}

/// A text that names its kind shows that kind's icon instead.
void PickIcon(ScriptSets& sets) {
    constexpr std::pair<std::string_view, const char*> kMarkers[] = {
        {"警告：", "jingao"}, {"提示：", "tishi"}, {"确认：", "queren"}};
    // Looking up "msg" adds an empty entry when the caller gave none, and Init then passes that on
    // as well.
    auto* message = std::get_if<std::string>(&sets["msg"]);
    // An icon from the caller wins, and the message then keeps its marker.
    if (!message || sets.contains("icon")) return;
    for (const auto& [marker, icon] : kMarkers) {
        // Markers are tried in table order, not by their place in the text. Everything up to the
        // end of the marker is cut: "A 提示：B" becomes "B" with the icon "tishi".
        const size_t at = message->find(marker);
        if (at == std::string::npos) continue;
        message->erase(0, at + marker.size());
        sets["icon"] = std::string(icon);
        return;
    }
    sets["icon"] = {};  // or the last dialog's would stay
}

}  // namespace

void LuaBehaviour::OnCreated() {
    try {
        const auto text =
            scriptFile ? scriptFile->text : ReadFile(SceneManager::GetCurrentSceneAssetsPath() + "/" + scriptPath);
        if (!text) throw std::runtime_error("The script " + scriptPath + " cannot be read");
        // A path without a slash works too, because npos + 1 is 0: "a/door.lua" and "door.lua"
        // both give "/door.lua".
        const std::string name = scriptFile ? scriptFile->name : "/" + scriptPath.substr(scriptPath.rfind('/') + 1);
        scriptEnv_ = RunScript(*this, {name, *text});
    } catch (const std::exception& error) {
        // scriptEnv_ is still empty here, so the later hooks of this component do nothing.
        return Log::Error(error.what());
    }
    // Set after the file has run and before Awake, so these values replace defaults the file gave
    // its globals, but top-level code cannot see them.
    for (const auto& [key, value] : behaviourSets) scriptEnv_->Set(key, value);
    CallScript("Awake");
}

void LuaBehaviour::CallScript(const char* function) const {
    if (scriptEnv_) Harmless(scriptEnv_->Find(function))();
}

void LuaBehaviour::OnFrame() {
    CallScript("Update");
    // Every host asks each frame, but they share one interpreter and its clock, so the extra calls
    // return at once.
    StateOf<LuaBehaviour>().Maintain();
}

void LuaCompontent::Init(const ScriptSets& sets) {
    // A repeated Init keeps the environment, so globals from the last run persist unless `sets`
    // replaces them.
    if (!scriptEnv_) scriptEnv_ = RunScript(*this, *scriptFile);
    for (const auto& [key, value] : sets) scriptEnv_->Set(key, value);
    // Called without Harmless, so that LoadComponent learns of a failure.
    if (const script::Function init = scriptEnv_->Find("Init")) init({});
    // Read back instead of set to true: if UnInit ran during the script's Init, the piece stays
    // stopped.
    isRun_ = scriptEnv_.has_value();
}

void LuaCompontent::UnInit() {
    isRun_ = false;
    // The environment is moved out before OnDestroy is called, so a second UnInit finds nothing
    // and the hook runs once. A later Init would run the file afresh.
    if (const auto environment = std::exchange(scriptEnv_, std::nullopt)) Harmless(environment->Find("OnDestroy"))();
}

void LuaCompontent::OnFrame() {
    const script::Function hook = isRun_ ? scriptEnv_->Find("OnRenderImage") : nullptr;
    // Once source_ exists the camera no longer draws to the screen, so the copy must go on each
    // frame even when the hook is gone.
    if (hook || source_) RenderImage(hook);
    if (!isRun_) return;
    Harmless(scriptEnv_->Find("Update"))();
    StateOf<LuaCompontent>().Maintain();
}

// The camera draws into the source, and the screen shows the destination, one frame later.
void LuaCompontent::RenderImage(const script::Function& hook) {
    auto* camera = node().TryGet<Camera>();
    if (!camera) return;
    if (!source_) {
        camera->target = source_ = RenderTexture::ScreenSized();
        destination_ = RenderTexture::ScreenSized();
        const Node canvas = AddCanvas(node().Child("Image"), {}, -1).node();
        canvas.Child("Destination").Stretch().Add<RawImage>().texture = std::shared_ptr<Texture>(destination_);
    }
    if (hook)
        Harmless(hook, {script::ToValue(source_), script::ToValue(destination_)})();
    else
        Graphics::Blit(source_.get(), destination_.get());
}

// Reuses a kept piece or builds a new one, shows it and runs its Init. The piece is kept only
// after Init has succeeded.
LuaCompontent& ComponentManager::LoadComponent(const std::string& name, ScriptSets sets) {
    if (name == "debugger") PickIcon(sets);
    const Ref<LuaCompontent> cached = compontents.contains(name) ? compontents[name] : nullptr;
    Ref<LuaCompontent> component = cached;
    try {
        if (!component) component = LoadLuaComponent(name);
        component->node().Show();
        component->Init(sets);
    } catch (const std::exception& error) {
        Log::Error(std::string("加载组件失败：") + error.what());
        // Only a piece built by this call is destroyed; one kept from earlier stays in the map.
        if (component && !cached) component->node().DestroyNow();
        throw;
    }
    if (name != "rank") compontents[name] = component;
    return *component;
}

LuaCompontent& ComponentManager::LoadLuaComponent(const std::string& name) {
    const std::string path = "Assets/Res/Prefabs/Components/" + name + ".prefab";
    if (name == "rank") BundleUnit::UnLoadBundle(path);
    const Node object = Node::Instantiate(BundleUnit::LoadTemplate(path));
    if (name == "timer") timerOBJ = object;
    return object.Get<LuaCompontent>();
}

void ComponentManager::RemoveComponent(const std::string& name) {
    // The entry leaves the map before its node is destroyed, so the next LoadComponent builds a
    // new piece. A name that is not in the map is ignored.
    if (const auto removed = compontents.extract(name); removed && removed.mapped()) removed.mapped()->node().Destroy();
}

void ComponentManager::ShowTimer() { LoadLuaComponent("timer").node().Show(); }

void ComponentManager::HideTimer() {
    if (timerOBJ) timerOBJ.Hide();
}

std::string ComponentManager::GetAssetsPath() { return SceneManager::GetPersistentPath() + "Components"; }

std::string ComponentManager::GetComponentAssetPath(const std::string& name) {
    return (GetAssetsPath() + "/" + name).append(Bundle::kExtension);
}

}  // namespace orvanta
