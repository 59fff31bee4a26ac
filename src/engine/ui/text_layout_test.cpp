/*
 * Lays out short texts at round font sizes and compares the line breaks, styles, chosen size and
 * bounds with values that can be worked out by hand. Most tests go through `Make`; the nesting
 * test calls `ParseMarkup` alone.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace orvanta {
namespace {

/// Joined by "|".
std::string LinesOf(const TextLayout& layout) {
    // A line keeps its own newline or trailing space, so these show up before the "|" in the
    // expected text.
    std::u32string lines;
    for (const auto& [begin, end] : layout.lines) {
        if (begin > 0) lines += '|';
        for (size_t i = begin; i < end; ++i) lines += layout.glyphs[i].character.code;
    }
    return EncodeUtf8(lines);
}

TEST(TextLayout, BreaksChineseAndEnglishWhereAReaderExpectsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"},
        {"一二三四，五六", "一二三|四，五六"},
        {"一二三。”五", "一二|三。”五"},
        {"一二三（四）", "一二三|（四）"},
        {"red green blue", "red |green |blue"},
        {"一二三word", "一二三|word"},
        {"1234567890", "1234567|890"},
        {"一\r\n\n二", "一\n|\n|二"},
        {"一二<size=20>三四</size>", "一二三|四"},
        {"<color=#ff0000>一<b>二</b></color>", "一二"},
        {"1<2 <i>", "1<2 <i>"},
        {"", ""},
    };
    // At size 10 a Chinese character is 10 wide, so four fill the box of 40. In the second case
    // the comma may not begin a line, so 四 moves down with it. With `<size=20>`, 10 + 10 + 20 is
    // full after 三.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Make({.text = text, .fontSize = 10}, {40, 0})), lines);
}

TEST(TextLayout, MarkupNests) {
    const auto characters = ParseMarkup({.text = "<color=red>a<color=#00FF0080><b>b</b></color>c</color>d"});
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].color, Color::Bytes(0, 255, 0, 128));
    EXPECT_TRUE(characters[1].bold && !characters[2].bold);
    EXPECT_EQ(characters[2].color, colors::kRed);
    EXPECT_FALSE(characters[3].color);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatSplitsNoWord) {
    TextFormat format{.text = "一二三四五六", .fontSize = 80, .bestFit = true};
    // At 30 three characters fill the 90, giving two rows. At 31 three would need 93.
    EXPECT_EQ(TextLayout::Make(format, {90, 100}).fontSize, 30);
    EXPECT_EQ(TextLayout::Make(format, {900, 100}).fontSize, 80);
    EXPECT_EQ(TextLayout::Make(format, {5, 5}).fontSize, format.minFontSize);
    format.text = "Congratulations";
    EXPECT_EQ(LinesOf(TextLayout::Make(format, {200, 900})), "Congratulations");
}

TEST(TextLayout, AlignsAndTruncates) {
    const TextFormat format{.text = "一二三四五", .fontSize = 10, .alignment = anchor::kBottomRight, .truncate = true};
    const TextLayout layout = TextLayout::Make(format, {25, 30});
    EXPECT_EQ(LinesOf(layout), "一二|三四");
    // Two characters take 20 of the 25, which leaves 5 on the left. The fifth character would need
    // a third line and is dropped.
    EXPECT_NEAR(layout.bounds.min.x, 5, 0.01);
    EXPECT_NEAR(layout.bounds.min.y, -30, 0.01);
}

}  // namespace
}  // namespace orvanta
