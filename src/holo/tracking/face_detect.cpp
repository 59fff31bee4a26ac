/*
 * Runs the face model on a picture and turns its raw output into scored boxes with keypoints.
 * Invoke fills the interpreter's outputs, and GetResults then pairs output row i with anchor i,
 * drops weak scores, decodes the rest and thins out overlaps. FindBest does both steps and takes
 * the first, which is the best because the suppression sorts by score.
 */
#include "holo/tracking/face_detect.h"

#include "holo/inference/math_tf.h"

namespace orvanta::holo {
namespace {

constexpr int kInputSide = 128;
/// The box's centre and size, then the keypoints.
constexpr size_t kValuesPerAnchor = 4 + 2 * FaceDetect::KEY_POINT_SIZE;

// The model gives pixels of its 128 wide input, relative to the anchor's centre, so 12.8 becomes
// an offset of 0.1. Pair 0 is the centre, pair 1 the size and the pairs from 2 on are the
// keypoints. The anchor's own size plays no part.
FaceDetect::Result Decode(float score, std::span<const float> values, const SsdAnchor& anchor) {
    const auto pair = [values](int index) {
        return Vec2{values[2 * index], values[2 * index + 1]} / float{kInputSide};
    };
    FaceDetect::Result face{.score = score, .rect = Rect::Around(anchor.centre + pair(0), pair(1))};
    for (int k = 0; k < FaceDetect::KEY_POINT_SIZE; ++k) face.keypoints[k] = anchor.centre + pair(2 + k);
    return face;
}

}  // namespace

FaceDetect::FaceDetect(const std::filesystem::path& modelPath)
    : BaseImagePredictor(modelPath, kInputSide, {Anchors().size() * kValuesPerAnchor, Anchors().size()}) {}

// Strides of 8 and 16 give grids of 16 x 16 and 8 x 8. With two anchors for each layer that makes
// 512 + 384 = 896, which is also the output size the constructor asks for. Changing an option here
// breaks the match with the model.
const std::vector<SsdAnchor>& FaceDetect::Anchors() {
    static const auto anchors = SsdAnchorsCalculator::Generate({.inputSize = Int2{kInputSide},
                                                                .minScale = 0.1484375f,
                                                                .maxScale = 0.75f,
                                                                .strides = {8, 16, 16, 16},
                                                                .aspectRatios = {1},
                                                                .interpolatedScaleAspectRatio = 1,
                                                                .fixedAnchorSize = true});
    return anchors;
}

void FaceDetect::Invoke(const Texture& picture) {
    resizer_.Resize(picture, resizeOptions);
    Run();
}

std::vector<FaceDetect::Result> FaceDetect::GetResults(float scoreThreshold, float iouThreshold) const {
    const auto boxes = interpreter_.Output(0), logits = interpreter_.Output(1);
    std::vector<Result> candidates;
    for (size_t i = 0; i < Anchors().size(); ++i) {
        // The threshold applies after the sigmoid, so 0.7 stands for a raw value of about 0.85. A
        // NaN score fails the comparison and is dropped.
        if (const float score = MathTF::Sigmoid(logits[i]); score >= scoreThreshold)
            candidates.push_back(Decode(score, boxes.subspan(i * kValuesPerAnchor, kValuesPerAnchor), Anchors()[i]));
    }
    return NonMaxSuppression(std::move(candidates), iouThreshold);
}

std::optional<FaceDetect::Result> FaceDetect::FindBest(const Texture& picture) {
    Invoke(picture);
    const auto faces = GetResults();
    return faces.empty() ? std::nullopt : std::optional(faces.front());
}

std::vector<FaceDetect::Result> FaceDetect::NonMaxSuppression(std::vector<Result> candidates, float iouThreshold) {
    std::ranges::stable_sort(candidates, std::greater{}, &Result::score);
    std::vector<Result> accepted;
    // A candidate is compared only with accepted faces, so one that was itself dropped can't push
    // out another.
    for (const Result& candidate : candidates) {
        const auto overlaps = [&](const Result& face) {
            return IntersectionOverUnion(face.rect, candidate.rect) >= iouThreshold;
        };
        if (std::ranges::none_of(accepted, overlaps)) accepted.push_back(candidate);
        if (accepted.size() == MAX_FACE_NUM) break;
    }
    return accepted;
}

float IntersectionOverUnion(const Rect& a, const Rect& b) {
    const auto area = [](Vec2 size) { return size.x * size.y; };
    // Boxes without area share nothing, and leaving here also avoids dividing 0 by 0.
    if (area(a.size) <= 0 || area(b.size) <= 0) return 0;
    // Each axis is clamped at 0 before multiplying. Otherwise boxes apart on both axes would get a
    // positive area from two negative sides.
    const float shared = area(glm::max(glm::min(a.max(), b.max()) - glm::max(a.min, b.min), 0.f));
    return shared / (area(a.size) + area(b.size) - shared);
}

}  // namespace orvanta::holo
