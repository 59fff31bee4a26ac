/*
 * Feeds the picture that the resizer has drawn to a model and runs it, after checking the model's
 * shapes once at construction.
 */
#include "holo/inference/base_image_predictor.h"

#include "holo/inference/texture_to_tensor.h"

namespace orvanta::holo {

BaseImagePredictor::BaseImagePredictor(const std::filesystem::path& modelPath, int inputSide,
                                       const std::vector<size_t>& outputCounts)
    : resizeOptions{.size = Int2{inputSide}}, interpreter_(modelPath) {
    // One picture, square, with three channels: a side of 224 needs 1, 224, 224, 3.
    interpreter_.Require(interpreter_.InputShape(0) == Interpreter::Shape{1, inputSide, inputSide, 3},
                         "has an input of the wrong shape");
    interpreter_.RequireOutputs(outputCounts);
}

void BaseImagePredictor::Run() {
    texture_to_tensor::ToTensor(*resizer_.texture(), input_);
    interpreter_.SetInput(0, input_);
    interpreter_.Invoke();
}

}  // namespace orvanta::holo
