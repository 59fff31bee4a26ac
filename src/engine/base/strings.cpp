/*
 * Turns numbers and UTF-8 text into other forms without consulting the locale. Number reading goes
 * through one template that trims the text and accepts it only if it is consumed to the end, and
 * fixed-decimal printing reuses it to round the number as it would be shown. Replacement is
 * splitting followed by joining, so it takes over the splitter's edge cases. Decoding shrinks a
 * view from the front, one character at a time, and encoding reverses it.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvanta {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-1" keeps its plus
    // and therefore fails instead of reading as -1.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow arrives as an error, as with "99999999999" for an int. The end check refuses
    // leftovers such as the "x" of "1x".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
    return shifted;
}

/// Takes one character off the front; of an invalid sequence, one byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Only the lead byte is gone at this point, so after a failure the bytes behind it are tried
    // again as characters of their own.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return kReplacement;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three following bytes.
    // For C3 A9 that gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // The least code that needs each length. C0 AF decodes to 0x2F, which is below 0x80, so the
    // overlong form is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[following] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

}  // namespace

std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string ToText(float value, int decimals) {
    // Round the number as it prints, so that 0.285f, which is stored a little lower, still gives "0.29".
    const double printed = Parse<double>(ToText(value)).value_or(value);
    const double unit = std::pow(10.0, decimals);
    // The tiny factor lifts a product that binary error left just under a half, which `round`
    // would otherwise take down.
    const double rounded = std::round(printed * unit * (1 + 1e-12)) / unit;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so the text then stays whole. "a,,b" split
    // at "," gives "a", "" and "b".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // In a blank text `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, an empty
    // result.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The lead takes the bits above the following bytes' six each: 0xE9 gives C3, then A9.
        bytes += static_cast<char>(kLead[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace orvanta
