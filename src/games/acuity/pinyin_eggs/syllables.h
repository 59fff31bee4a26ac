#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace orvanta::pinyin_eggs {

/// What each level asks for, in order: the initials, the finals, and the syllables that are read as a whole.
inline const std::array<std::vector<std::string_view>, 3> kLevels{{
    {"b", "p", "m",  "f",  "d",  "t", "n", "l", "g", "k", "h", "j",
     "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"},
    {"a",  "o",  "e",  "i",  "u",  "ü",  "ai", "ei",  "ui",  "ao",  "ou", "iu",
     "ie", "üe", "er", "an", "en", "in", "ün", "ang", "eng", "ing", "ong"},
    {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "wu", "yi", "yu", "ye", "yue", "yuan", "yin", "yun", "ying"},
}};

}  // namespace orvanta::pinyin_eggs
