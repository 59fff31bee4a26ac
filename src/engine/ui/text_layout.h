#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text_block.h"

namespace orvanta {

/// A character with what its markup says about it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    /// Replaces the text's colour, but for its opacity.
    std::optional<Color> color;
};

/// Anything that is not a known tag stays as text.
std::vector<StyledCharacter> ParseMarkup(const TextFormat& format);

/// A text broken into lines. Positions are measured from the top left of its box, y up.
struct TextLayout {
    struct Glyph {
        StyledCharacter character;
        /// On the baseline.
        Vec2 pen;
        float advance = 0;
    };
    /// A range of `glyphs`.
    struct Line {
        size_t begin = 0, end = 0;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Rect bounds;
    /// Below the format's own when best fit has shrunk it.
    float fontSize = 0;

    static TextLayout Make(const TextFormat& format, Vec2 box);
};

}  // namespace orvanta
