#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

namespace orvanta::holo {

void ViewScene(Node root);
void SetupScene(Node root);
void PreviewScene(Node root);
void LandmarksScene(Node root);

struct Scene {
    std::string_view name;
    void (*build)(Node);
};
inline constexpr std::array<Scene, 4> kScenes{
    {{"view", ViewScene}, {"setup", SetupScene}, {"preview", PreviewScene}, {"landmarks", LandmarksScene}}};

/// Null for a name that is not in `kScenes`.
const Scene* FindScene(std::string_view name);
/// Replaces the scene that is open.
void LoadScene(const Scene& scene);

}  // namespace orvanta::holo
