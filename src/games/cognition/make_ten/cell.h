#pragma once

#include "games/kit/digit_number.h"
#include "games/kit/game.h"

namespace orvanta::make_ten {

/// A cell of the board: a tile with a digit, and a frame that shows while it is selected.
class NumberItem : public Component {
public:
    static constexpr float kPitch = 150;
    static constexpr int kDigitColors = 10;
    /// The face of the tile, on which the digits stand (the "tile" picture's).
    static constexpr Color kTileFace = Color::Hex(0xfffaf0);
    /// The least contrast of a digit against the tile: what large type needs to read.
    static constexpr float kReadable = 3;
    static void Build(Node cell);
    /// The colour `index` (0 to 9) of a digit as shown: one of the ten hues, shaded as far as it must be to read on the
    /// tile's pale face.
    static Color DigitColor(int index);

    /// The digit, or 0 once the cell is cleared.
    int number() const { return number_; }

    /// Shows the digit, in one of the cell's ten colours.
    void SetNumber(int number);
    void Select(bool selected);
    /// Empties the cell, as its pair is made.
    void Clear();
    /// The tile lies behind at `offset` and shows to neither eye in simultaneous vision; the digit shows to one eye
    /// drawn at random; the frame lies in front, for both.
    void SetUpStereo(float offset);

private:
    int number_ = 0;
    Ref<kit::DigitNumber> digit_;
    Node frame_, pop_;
};

/// How far two colours stand apart in lightness: from 1, none, to 21, black on white.
float ContrastRatio(Color a, Color b);

}  // namespace orvanta::make_ten
