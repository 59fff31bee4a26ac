#pragma once

#include "holo/inference/interpreter.h"
#include "holo/inference/texture_resizer.h"

namespace orvanta::holo {

/// A model whose input is one picture.
class BaseImagePredictor {
public:
    ResizeOptions resizeOptions;

    /// The picture that the model last saw, and the material that drew it.
    std::shared_ptr<Texture> inputTex() const { return resizer_.texture(); }
    const std::shared_ptr<Material>& transformMat() const { return resizer_.material(); }

protected:
    /// Throws `ModelError` unless the model takes a square colour picture of that side and has outputs of those sizes.
    BaseImagePredictor(const std::filesystem::path& modelPath, int inputSide, const std::vector<size_t>& outputCounts);

    /// Runs the model on what `resizer_` has drawn.
    void Run();

    Interpreter interpreter_;
    TextureResizer resizer_;

private:
    std::vector<float> input_;
};

}  // namespace orvanta::holo
