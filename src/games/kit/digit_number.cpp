/*
 * Shows a number by giving each place a digit picture and hiding the places left over. Add makes
 * one place per side and starts at 0; SetNum stores the number, lets digits() split it, and lays
 * the shown cells out around the node's centre. At least one side is needed, since even 0 takes a
 * place.
 */
#include "games/kit/digit_number.h"

#include <fmt/format.h>

namespace orvanta::kit {
namespace {

/// The digits are narrower than their square cells, which therefore overlap: a number reads as one.
constexpr float kPitchOfSide = 0.66f;

}  // namespace

DigitNumber& DigitNumber::Add(Node parent, std::string name, widgets::Place place, std::vector<float> sides,
                              Color color) {
    const Node node = widgets::Group(parent, std::move(name), place);
    auto& number = node.Add<DigitNumber>();
    for (size_t i = 0; i < sides.size(); ++i) {
        Image& digit = widgets::Picture(node, fmt::format("Digit{}", i), "digits/0", {}, color);
        digit.preserveAspect = false;
        number.places_.emplace_back(digit);
    }
    number.sides_ = std::move(sides);
    number.SetNum(0);
    return number;
}

std::vector<int> DigitNumber::digits() const {
    std::vector<int> shown;
    // The empty test lets 0 yield one digit. The size test drops leading digits: 1234 in three
    // places gives 2, 3, 4.
    for (int rest = Num; shown.empty() || (rest > 0 && shown.size() < places_.size()); rest /= 10)
        shown.insert(shown.begin(), rest % 10);
    return shown;
}

void DigitNumber::SetNum(int num) {
    Num = num;
    const std::vector<int> shown = digits();
    const int count = static_cast<int>(shown.size());
    const float side = sides_[count - 1];
    for (int i = 0; i < std::ssize(places_); ++i) {
        const Node place = places_[i]->node().SetActive(i < count);
        if (i >= count) continue;
        places_[i]->sprite = fmt::format("digits/{}", shown[i]);
        // Centred on the node: three digits of side 100 stand at -66, 0 and 66.
        place.At((i - (count - 1) / 2.f) * side * kPitchOfSide, 0).Size(side, side);
    }
}

}  // namespace orvanta::kit
