/*
 * Turns a text with tags into one styled character per visible code point. `ParseMarkup` walks the
 * decoded text and hands whatever stands between "<" and ">" to `OpenTags`, which keeps a stack
 * for each kind of tag. A character takes its style from the tops of those stacks, or from the
 * format where a stack is empty.
 */
#include <charconv>
#include <map>

#include "engine/base/strings.h"
#include "engine/ui/text_layout.h"

namespace orvanta {
namespace {

// Names are matched in lower case, which `ParseMarkup` sees to. Empty when the value is neither a
// known name nor "#" with six or eight hex digits.
std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string, uint32_t, std::less<>> kNames{
        {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},  {"green", 0x008000},   {"lime", 0x00FF00},
        {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
        {"purple", 0x800080}, {"brown", 0xA52A2A},  {"grey", 0x808080}, {"gray", 0x808080}};
    if (const auto named = kNames.find(value); named != kNames.end()) return Color::Hex(named->second);

    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so stopping before the end
    // rejects the value.
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
    // With eight digits the last two are the opacity: #00FF0080 gives colour 00FF00 and 128 / 255.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.f);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Push(bolds_, std::optional(true));
        if (tag.starts_with("color=")) return Push(colors_, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Push(sizes_, ParseFloat(ValueOf(tag)));
        if (tag == "/b") return Pop(bolds_);
        if (tag == "/color") return Pop(colors_);
        return tag == "/size" && Pop(sizes_);
    }

    // The innermost open tag wins. A negative size becomes 0.
    StyledCharacter Style(char32_t code, const TextFormat& format) const {
        return {code, std::max(sizes_.empty() ? format.fontSize : sizes_.back(), 0.f), format.bold || !bolds_.empty(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    // Quotes are dropped, so `color="red"` reads like `color=red`.
    static std::string ValueOf(std::string_view tag) { return Replace(tag.substr(tag.find('=') + 1), "\"", ""); }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be parsed opens nothing, and the false result keeps the tag as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    static bool Pop(auto& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> sizes_;
    std::vector<bool> bolds_;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(const TextFormat& format) {
    constexpr size_t kLongestTag = 24;
    const std::u32string codes = DecodeUtf8(format.text);
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == '<' && format.richText) {
            // The window includes the ">", so a tag may have up to 23 characters between its
            // brackets.
            const auto rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
            const size_t length = rest.find('>');
            if (length != rest.npos && tags.Apply(ToLower(EncodeUtf8(rest.substr(0, length))))) {
                // Stops on the ">", which the loop then steps over: for "<b>" at 0, `i` becomes 2
                // and the next character read is 3.
                i += length + 1;
                continue;
            }
        }
        if (codes[i] != '\r') characters.push_back(tags.Style(codes[i] == '\t' ? ' ' : codes[i], format));
    }
    return characters;
}

}  // namespace orvanta
