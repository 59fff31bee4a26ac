#pragma once

#include "core/look/widgets.h"
#include "engine/ui/canvas.h"
#include "stereo/stereo_object.h"

namespace orvanta::trainings {

inline constexpr int kPixelsPerDioptre = 19;
inline constexpr std::array kFusionPictures{"fusion_wheel", "fusion_tiger",  "fusion_castle", "fusion_flower",
                                            "fusion_horse", "fusion_rocket", "fusion_fish"};
/// The trainings that take the pictures in turn leave out the last.
constexpr int NextPicture(int index) { return (index + 1) % (static_cast<int>(kFusionPictures.size()) - 1); }

/// The options of the fusion trainings. The odd ones cross the half-images.
inline const std::vector<std::string> kFusionTypes{"散开训练一", "集合训练一", "散开训练二", "集合训练二"};
constexpr int DisparitySign(int trainType) { return trainType % 2 == 0 ? 1 : -1; }

/// A picture in a ring for both eyes, with a mark for each eye alone: a patient who misses one is suppressing.
class FusionFigure {
public:
    void Build(Node canvas);
    /// A further part, which moves with the rest.
    SteroUI& Add(std::string name, Asset<Sprite> sprite, widgets::Place place, SteroSide side = SteroSide::Both);

    void ShowPicture(int index) const;
    void SetOffset(float pixels) const;

    /// Each eye's picture on black, without the stage's vergence trainer.
    static void ApplyStereo(Canvas& canvas);

private:
    Node root_;
    Ref<Image> picture_;
};

}  // namespace orvanta::trainings
