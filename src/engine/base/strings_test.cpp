/*
 * Pins down the edge cases of number printing, number parsing and UTF-8 decoding, mostly with
 * inputs that sit on a limit or are damaged.
 */
#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace orvanta {

TEST(Strings, FloatsPrintWithSevenDigitsAndNoNegativeZero) {
    EXPECT_EQ(ToText(3.5335689f), "3.533569");
    EXPECT_EQ(ToText(4.6f), "4.6");
    EXPECT_EQ(ToText(12.f), "12");
    EXPECT_EQ(ToText(-0.f), "0");
    // Rounding leaves a negative zero here, whose sign must not reach the text.
    EXPECT_EQ(ToText(-0.001f, 2), "0.00");
    EXPECT_EQ(ToText(0.285f, 2), "0.29");
    EXPECT_EQ(ToText(-2.5f, 0), "-3");
}

TEST(Strings, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    // These fail for different reasons: nothing to read, leftover characters, overflow and a
    // doubled sign.
    for (const char* text : {"", "1.5", "1x", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e99", "0,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, Utf8SurvivesARoundTripAndDamage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé眼🐸")), "aé眼🐸");
    EXPECT_EQ(CharacterCount("左眼ok"), 4);
    // A cut-off sequence costs one replacement for each byte, not one for the whole.
    EXPECT_EQ(DecodeUtf8("\xE7\x9C"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAFz"), U"\uFFFD\uFFFDz");
}

}  // namespace orvanta
