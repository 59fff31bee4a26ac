#pragma once

#include <vector>

#include "engine/render/texture.h"

/// Reads a texture into a model's input: [height, width, 3], the top row first.
namespace orvanta::holo::texture_to_tensor {

template <class T, class Convert>
void Read(const Texture& texture, std::vector<T>& tensor, Convert convert) {
    const Bitmap& picture = texture.bitmap();
    tensor.clear();
    for (int y = picture.height() - 1; y >= 0; --y)
        for (const Pixel pixel : picture.pixels().subspan(y * picture.width(), picture.width()))
            for (const uint8_t channel : {pixel.r, pixel.g, pixel.b}) tensor.push_back(convert(channel));
}

/// By default the values are 0..1.
inline void ToTensor(const Texture& texture, std::vector<float>& tensor, float offset = 0, float scale = 1.f / 255) {
    Read(texture, tensor, [=](uint8_t channel) { return (channel - offset) * scale; });
}

inline void ToTensor(const Texture& texture, std::vector<int8_t>& tensor) {
    Read(texture, tensor, [](uint8_t channel) { return static_cast<int8_t>(channel); });
}

}  // namespace orvanta::holo::texture_to_tensor
