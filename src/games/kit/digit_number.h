#pragma once

#include <vector>

#include "core/look/widgets.h"

namespace orvanta::kit {

/// A whole number in digit pictures, side by side in square cells whose side depends on how many digits show. The
/// pictures ("digits/0" to "digits/9") are white, and take the colour that the number is given. It has as many
/// places as sides; a number with more digits shows its last ones. A game whose numbers stand on pictures of its own
/// may draw its own digits under the same names: packed with those pictures, they are drawn together with them.
class DigitNumber : public Component {
public:
    /// `sides`: the cell's side, in canvas units, for one digit, for two, and so on.
    static DigitNumber& Add(Node parent, std::string name, widgets::Place place, std::vector<float> sides,
                            Color color = palette::kInk);

    int Num = 0;

    void SetNum(int num);
    /// The digits that show, from the left.
    std::vector<int> digits() const;

private:
    std::vector<float> sides_;
    std::vector<Ref<Image>> places_;
};

}  // namespace orvanta::kit
