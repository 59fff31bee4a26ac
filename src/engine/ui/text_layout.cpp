/*
 * Breaks marked-up text into lines, gives each glyph a pen position and, for best fit, searches
 * for a whole size that fits. A Typesetter handles one size: its constructor copies the characters
 * and cuts the lines, Fits judges the result, and Finish places the glyphs and gives the layout
 * away, so it must come last. Positions count from the box's top left with y upward, so lines run
 * down into negative y. A box side of 0 sets no limit.
 */
#include "engine/ui/text_layout.h"

#include "engine/render/font.h"

namespace orvanta {
namespace {

/// Lets a text fit a box that was sized from its own measure, despite rounding.
constexpr float kSlack = 0.01f;

bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != set.npos; }
bool IsBlank(char32_t code) { return code == ' ' || code == '\n'; }
bool IsCloser(char32_t code) { return IsAmong(code, U"，。、；：？！）》〉】」』〕”’…％．～,.;:?!)]}%"); }
bool IsOpener(char32_t code) { return IsAmong(code, U"（《〈【「『〔“‘([{"); }
// Takes in every code from there up, so kana, Hangul and emoji may break without blanks too.
bool IsChinese(char32_t code) {
    constexpr char32_t kFirstRadical = 0x2E80;
    return code >= kFirstRadical;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Blanks stay with the line before them, closers do not start a line and openers do not end
    // one. This holds for chosen breaks; EndOfLine can still cut where none is allowed.
    if (IsBlank(after) || IsCloser(after) || IsOpener(before)) return false;
    // "well-known" may break after its hyphen, but "-5" and "3-5" hold together.
    const bool hyphen = before == '-' && !(after >= '0' && after <= '9');
    return before == ' ' || hyphen || IsChinese(before) || IsChinese(after);
}

/// Lays a text out at one size.
class Typesetter {
public:
    Typesetter(const TextFormat& format, const std::vector<StyledCharacter>& characters, Vec2 box, float fontSize)
        : format_(format), box_(box) {
        layout_.fontSize = fontSize;
        for (StyledCharacter character : characters) {
            // Marked sizes shrink in step: at 18 instead of 36, a size of 40 becomes 20.
            if (fontSize != format.fontSize) character.size *= fontSize / format.fontSize;
            Font& font = character.bold ? Font::Bold() : Font::Regular();
            const float advance = character.code == '\n' ? 0 : font.Advance(character.code) * character.size;
            layout_.glyphs.push_back({character, {}, advance});
        }
        // Runs once all glyphs are stored, since EndOfLine reads ahead. That returns more than
        // begin each time, which ends the loop. A final newline adds no empty line.
        for (size_t begin = 0; begin < characters.size(); begin = layout_.lines.back().end)
            layout_.lines.push_back({begin, EndOfLine(begin)});
    }

    bool Fits() const {
        const auto tooWide = [this](TextLayout::Line line) { return box_.x > 0 && WidthOf(line) > box_.x + kSlack; };
        // A split word fits the width only by force, so it counts as a failure and best fit tries
        // a smaller size.
        return !splitWord_ && !TooTall() && std::ranges::none_of(layout_.lines, tooWide);
    }

    TextLayout Finish() && {
        while (format_.truncate && layout_.lines.size() > 1 && TooTall()) {
            // Must come before the line is removed, as its begin tells where the glyphs end.
            layout_.glyphs.resize(layout_.lines.back().begin);
            layout_.lines.pop_back();
        }
        const float height = Height();
        // 0 at the top, else down by a share of the spare height: 40 units of text in a box of
        // 100, aligned at 0.5, start at -30.
        const float top = -(box_.y - height) * (1 - format_.alignment.y);
        float lineTop = top, widest = 0;
        for (TextLayout::Line line : layout_.lines) {
            const float width = WidthOf(line), size = SizeOf(line);
            Vec2 pen{(box_.x - width) * format_.alignment.x, lineTop - size * Font::kAscent};
            for (size_t i = line.begin; i < line.end; ++i) {
                layout_.glyphs[i].pen = pen;
                pen.x += layout_.glyphs[i].advance;
            }
            lineTop -= size * Font::kLineHeight * format_.lineSpacing;
            widest = std::max(widest, width);
        }
        layout_.bounds = {{(box_.x - widest) * format_.alignment.x, top - height}, {widest, height}};
        return std::move(layout_);
    }

private:
    char32_t CodeAt(size_t index) const { return layout_.glyphs[index].character.code; }

    size_t EndOfLine(size_t begin) {
        const float room = format_.wrap && box_.x > 0 ? box_.x + kSlack : INFINITY;
        float width = 0;
        size_t lastBreak = begin;
        for (size_t i = begin; i < layout_.glyphs.size(); ++i) {
            if (CodeAt(i) == '\n') return i + 1;
            if (i > begin && MayBreakBetween(CodeAt(i - 1), CodeAt(i))) lastBreak = i;
            width += layout_.glyphs[i].advance;
            // The first glyph stays however narrow the box is, so no line is empty. A blank may
            // hang over the edge.
            if (width <= room || i == begin || IsBlank(CodeAt(i))) continue;
            // With room for 5 equal letters, "abc defg" overflows at the e and goes back to the d,
            // the last break.
            if (lastBreak > begin) return lastBreak;
            splitWord_ = true;
            // A closer takes the glyph before it along: with room for 4, "abcd," splits into "abc"
            // and "d,".
            return IsCloser(CodeAt(i)) && i > begin + 1 ? i - 1 : i;
        }
        return layout_.glyphs.size();
    }

    /// Blanks at the end of a line hang over its edge.
    float WidthOf(TextLayout::Line line) const {
        while (line.end > line.begin && IsBlank(CodeAt(line.end - 1))) --line.end;
        float width = 0;
        for (size_t i = line.begin; i < line.end; ++i) width += layout_.glyphs[i].advance;
        return width;
    }

    float SizeOf(TextLayout::Line line) const {
        float size = 0;
        // Newlines count here, which gives a blank line its height.
        for (size_t i = line.begin; i < line.end; ++i) size = std::max(size, layout_.glyphs[i].character.size);
        return size;
    }

    float Height() const {
        float height = 0;
        // Line spacing lies between lines, so the last one counts without it.
        for (const TextLayout::Line& line : layout_.lines)
            height += SizeOf(line) * Font::kLineHeight * (&line == &layout_.lines.back() ? 1 : format_.lineSpacing);
        return height;
    }

    bool TooTall() const { return box_.y > 0 && Height() > box_.y + kSlack; }

    const TextFormat& format_;
    Vec2 box_;
    TextLayout layout_;
    bool splitWord_ = false;
};

}  // namespace

TextLayout TextLayout::Make(const TextFormat& format, Vec2 box) {
    // Parsed once and shared by all the sizes tried; each Typesetter scales its own copies.
    const auto characters = ParseMarkup(format);
    Typesetter fullSize(format, characters, box, format.fontSize);
    if (!format.bestFit || format.minFontSize >= format.fontSize || fullSize.Fits())
        return std::move(fullSize).Finish();

    // tooLarge is known not to fit, while fitting starts as an assumption: the smallest size is
    // used even if it overflows. From 10 and 36, five layouts at most bring the two one apart.
    int fitting = CeilToInt(format.minFontSize), tooLarge = CeilToInt(format.fontSize);
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (Typesetter(format, characters, box, middle).Fits() ? fitting : tooLarge) = middle;
    }
    return Typesetter(format, characters, box, fitting).Finish();
}

}  // namespace orvanta
