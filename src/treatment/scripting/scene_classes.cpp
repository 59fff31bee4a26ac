/*
 * Describes nodes, components, tweens, assets, rendering and physics to scripts, as entries of the
 * class table. Each entry pairs a name with a test for the value it stands for, members that take
 * the object first, and statics that are reached through the global of that name. The Lua bridge
 * searches the entries when a script uses a member, and GetComponent searches the same table to
 * turn a class name into a test on components. Most lambdas narrow an engine function to the
 * arguments and result that a script deals with.
 */
#include "engine/anim/tween.h"
#include "engine/assets/text_asset.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "treatment/scripting/binding.h"
#include "treatment/scripting/classes.h"

namespace orvanta::script {
namespace {

using MaterialPtr = std::shared_ptr<Material>;
using TargetPtr = std::shared_ptr<RenderTexture>;

// Finds a component by its script class name: the name picks an entry of Classes(), and that
// entry's test is tried on each component in turn. The first match is returned, so when a node has
// several, the later ones cannot be reached this way.
Component* GetComponent(Node node, std::string_view className) {
    const auto named = std::ranges::find(Classes(), className, &Class::name);
    // Entries without a test, such as "Physics2D", describe no objects. They give null just as an
    // unknown name does, and without this check the call below would fail.
    if (named == Classes().end() || !named->holds) return nullptr;
    for (Component* component : node.components())
        if (named->holds(Ref<Component>(component))) return component;
    return nullptr;
}

// Gives every component type the same signature, so that kMakers can hold them as plain function
// pointers.
template <class T>
Component& Make(Node node) {
    return node.Add<T>();
}

Component& AddComponent(Node node, std::string_view className) {
    // Only the names listed here can be added by a script, even though GetComponent accepts more.
    // A new kind needs a line here and, for its members to be usable, an entry in Classes() under
    // the same name.
    static const std::map<std::string_view, Component& (*)(Node)> kMakers{{"SpriteRenderer", Make<SpriteRenderer>},
                                                                          {"Camera", Make<Camera>},
                                                                          {"Canvas", Make<Canvas>},
                                                                          {"Image", Make<Image>},
                                                                          {"Text", Make<Text>},
                                                                          {"Button", Make<Button>}};
    // Serve turns this into a Lua error at the script's line, so a script can catch it with pcall.
    if (!kMakers.contains(className)) throw std::runtime_error("scripts cannot add that component");
    return kMakers.at(className)(node);
}

// A property without a second function is read-only: setting `exists` or `children` raises "cannot
// be set". Find is in both lists without a clash, because MemberOf looks only at members for a
// node and only at statics for the global: node:Find(...) calls Node's own, while Node.Find(path)
// goes to World::Find. The dot matters for statics, since a colon would pass the global itself as
// the first argument.
Class NodeClass() {
    return {"Node",
            Holds<Node>,
            {Property("exists", [](Node node) { return static_cast<bool>(node); }),
             Property("name", &Node::name, &Node::SetName), Property("tag", &Node::tag, &Node::SetTag),
             Property("active", &Node::activeSelf, &Node::SetActive),
             Property("parent", &Node::parent, [](Node node, Node parent) { node.SetParent(parent); }),
             Property("children", &Node::children),
             Property("position", &Node::position, [](Node node, Vec3 to) { node.SetPosition(to); }),
             Property("localPosition", &Node::localPosition, [](Node node, Vec3 to) { node.SetLocalPosition(to); }),
             Property("anchoredPosition", &Node::anchoredPosition, [](Node node, Vec2 to) { node.At(to); }),
             Property("rotation", &Node::rotation, &Node::SetRotation),
             Property("localScale", &Node::localScale, [](Node node, Vec3 to) { node.SetScale(to); }),
             Property("sizeDelta", &Node::sizeDelta, [](Node node, Vec2 to) { node.Size(to); }),
             SCRIPT_CALL(Node, Find), SCRIPT_CALL(Node, SetSiblingIndex),
             Call("Child", [](Node node, const std::string& name) { return node.Child(name); }),
             Call("Destroy", [](Node node) { node.Destroy(); }), Call("GetComponent", GetComponent),
             Call("AddComponent", AddComponent)},
            {SCRIPT_CALL(Node, Create), Call("Find", [](std::string_view path) { return World::Find(path); }),
             SCRIPT_CALL(World, FindWithTag)}};
}

// Calls can be chained, since the lambdas return what the tween's own function returns:
// Tween.New(node):Move(to, 0.5):OnComplete(done). The callback is wrapped in Harmless because it
// runs later, outside any script call that could receive its error.
Class TweenClass() {
    return {"Tween",
            Holds<Tween>,
            {Call("Move", [](Tween tween, Vec3 to, float seconds) { return tween.Move(to, seconds); }),
             Call("Scale", [](Tween tween, float to, float seconds) { return tween.Scale(to, seconds); }),
             SCRIPT_CALL(Tween, MoveTo), SCRIPT_CALL(Tween, Rotate), SCRIPT_CALL(Tween, Tint), SCRIPT_CALL(Tween, Fade),
             SCRIPT_CALL(Tween, Delay), SCRIPT_CALL(Tween, And), SCRIPT_CALL(Tween, With), SCRIPT_CALL(Tween, Loops),
             SCRIPT_CALL(Tween, Unscaled), SCRIPT_CALL(Tween, Kill),
             Call("OnComplete", [](Tween tween, Function call) { return tween.OnComplete(Harmless(call)); })},
            {Call("New", [](Node target) { return Tween(target); })}};
}

}  // namespace

std::vector<Class> SceneClasses() {
    // Component's After is what StartRoutine in the Lua prelude calls to resume a routine. Through
    // Harmless, an error in a resumed step is logged and the routine stops there, whereas an error
    // before the first wait reaches the script that started it. Materials and render textures are
    // held by shared pointer, so a script's value keeps them alive until Lua collects it, which
    // may be some time after its last use. Resources, Shader, Physics2D and Physics3D have no
    // objects and offer statics only.
    return {
        NodeClass(),
        TweenClass(),
        {"Component",
         Holds<Component>,
         {Property("node", &Component::node), Property("enabled", &Component::enabled, &Component::SetEnabled),
          Call("After", [](Component& owner, float seconds, Function call) { owner.After(seconds, Harmless(call)); })}},
        {"Camera",
         Holds<Camera>,
         {SCRIPT_FIELD(Camera, orthographic), SCRIPT_FIELD(Camera, orthographicSize), SCRIPT_FIELD(Camera, fieldOfView),
          SCRIPT_FIELD(Camera, clearColor), SCRIPT_FIELD(Camera, target), SCRIPT_FIELD(Camera, postPass),
          SCRIPT_CALL(Camera, WorldToScreen), SCRIPT_CALL(Camera, ScreenToWorld), SCRIPT_CALL(Camera, ScreenRay)},
         {SCRIPT_CALL(Camera, Main)}},
        {"Renderer", Holds<Renderer>, {SCRIPT_FIELD(Renderer, sortingOrder), SCRIPT_FIELD(Renderer, material)}},
        {"SpriteRenderer",
         Holds<SpriteRenderer>,
         {SCRIPT_FIELD(SpriteRenderer, sprite), SCRIPT_FIELD(SpriteRenderer, color)}},
        {"Sprite",
         Holds<Asset<Sprite>>,
         {Property("name", [](Asset<Sprite> sprite) { return sprite->name; }),
          Property("size", [](Asset<Sprite> sprite) { return sprite->size(); })}},
        {"TextAsset", Holds<Asset<TextAsset>>, {Property("text", [](Asset<TextAsset> file) { return file->text; })}},
        {"Resources",
         nullptr,
         {},
         {Call("LoadSprite", [](std::string_view name) { return Asset(FindAsset<Sprite>(name)); }),
          Call("LoadText", [](std::string_view name) { return Asset(FindAsset<TextAsset>(name)); })}},
        {"Material",
         Holds<MaterialPtr>,
         {Call("SetFloat", [](MaterialPtr material, std::string_view name, float to) { material->Set(name, to); }),
          Call("SetColor", [](MaterialPtr material, std::string_view name, Color to) { material->Set(name, to); }),
          Call("GetFloat", [](MaterialPtr material, std::string_view name) { return material->GetFloat(name); }),
          Call("Clone", [](MaterialPtr material) { return material->Clone(); })},
         {Call("New", [] { return Material::Create(); })}},
        {"Shader",
         nullptr,
         {},
         {Call("SetGlobal", [](std::string_view name, float to) { Shader::SetGlobal(name, Vec4{to}); })}},
        {"RenderTexture",
         Holds<TargetPtr>,
         {Property("size", [](TargetPtr target) { return Vec2(target->size()); })},
         {SCRIPT_CALL(RenderTexture, ScreenSized),
          Call("Blit", [](TargetPtr from, TargetPtr to,
                          MaterialPtr through) { Graphics::Blit(from.get(), to.get(), through.get()); })}},
        {"RayHit",
         Holds<RayHit>,
         {SCRIPT_FIELD(RayHit, node), SCRIPT_FIELD(RayHit, point), SCRIPT_FIELD(RayHit, distance)}},
        {"Physics2D",
         nullptr,
         {},
         {Call("NodeAt", [](Vec2 point) { return Physics2D::NodeAt(point); }),
          Call("Raycast", [](Vec2 origin, Vec2 direction) { return Physics2D::Raycast(origin, direction); })}},
        {"Physics3D", nullptr, {}, {Call("Raycast", [](Ray ray) { return Physics3D::Raycast(ray); })}},
    };
}

}  // namespace orvanta::script
