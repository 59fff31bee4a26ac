#pragma once

#include <functional>
#include <string>

#include "engine/assets/asset.h"

namespace orvanta {

/// A sound. Nothing is read or decoded until it is really heard.
struct AudioClip {
    std::string name;
    float length = 0;  ///< seconds
    /// Gives the bytes of its sound file.
    std::function<std::string()> read;
};

template <>
std::shared_ptr<AudioClip> FindAsset<AudioClip>(std::string_view name);

}  // namespace orvanta
