#pragma once

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "games/kit/arrows.h"

namespace orvanta::trainings {

/// A tumbling E, on an object with its image. The pictures' bars point up.
class Optotype : public Component {
public:
    kit::Direction direction() const { return direction_; }
    Image& image() const { return node().Get<Image>(); }

    void Tumble() {
        direction_ = Random().Pick(kit::kDirections);
        node().SetAngle(kit::AngleOf(direction_) - kit::AngleOf(kit::Direction::Up));
    }

    /// For the optotypes of a row. `mark` is the five-point acuity times ten, 30 to 48.
    void SetShiBiaoScale(int mark) const {
        constexpr std::array<float, 19> kScales{17,   16,   15, 14, 13, 12, 11, 10,   9, 8.5f,
                                                7.5f, 6.6f, 6,  5,  4,  3,  2,  1.5f, 1};
        node().SetScale(kScales.at(mark - 30));
    }

private:
    kit::Direction direction_ = kit::Direction::Up;
};

}  // namespace orvanta::trainings
