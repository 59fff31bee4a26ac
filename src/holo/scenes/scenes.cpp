#include "holo/scenes/scenes.h"

namespace orvanta::holo {

const Scene* FindScene(std::string_view name) {
    const auto found = std::ranges::find(kScenes, name, &Scene::name);
    return found == kScenes.end() ? nullptr : &*found;
}

void LoadScene(const Scene& scene) {
    static Node open;
    // The old scene must let go of the camera before the new one asks for it.
    if (open) open.DestroyNow();
    open = Node::Instantiate(scene.build, {}, [&scene](Node root) { root.SetName(std::string(scene.name)); });
}

}  // namespace orvanta::holo
