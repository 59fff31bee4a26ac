#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace orvanta {

/// A table, a level or any other file, byte for byte.
struct TextAsset {
    std::string name;
    std::string text;
};

template <>
std::shared_ptr<TextAsset> FindAsset<TextAsset>(std::string_view name);

}  // namespace orvanta
