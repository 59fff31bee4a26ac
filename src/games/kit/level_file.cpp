/*
 * Reads level rows field by field and turns every problem into a `LevelError` that names the file
 * and, where known, the place. A row keeps one position, `at_`, which each read moves forward;
 * `Fail` derives the column from it, so readers set it back to the field's start before they
 * report a bad value. The rest keeps a list of registered files and checks a file's encoding and
 * number of levels.
 */
#include "games/kit/level_file.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"

namespace orvanta::kit {
namespace {

// A static inside a function is built at its first use, so a file may be registered from another
// static's initialiser, whatever order those run in.
std::vector<RegisteredLevelFile>& Registry() {
    static std::vector<RegisteredLevelFile> files;
    return files;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void LevelRow::SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
}

// A field ends at a blank, a comma or a semicolon, and the mark itself stays for `Take`: "12, 5"
// yields "12" and stops at the comma.
std::string_view LevelRow::NextField() {
    SkipBlanks();
    const size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != ',' && text_[at_] != ';') ++at_;
    if (at_ == start) {
        at_ = start;
        Fail("a field is missing");
    }
    return text_.substr(start, at_ - start);
}

// The start is noted after the blanks, so the error points at the field and not behind it. For a
// row "  12" read with limits 1 and 9, the position returns to 2 and the message gives column 3.
// Both limits are allowed values.
template <class T>
T LevelRow::ReadAs(std::optional<T> (*parse)(std::string_view), std::string_view kind, T least, T most) {
    const size_t start = (SkipBlanks(), at_);
    const std::string_view field = NextField();
    const auto value = parse(field);
    if (value && *value >= least && *value <= most) return *value;
    at_ = start;
    if (!value) Fail(fmt::format("\"{}\" is not {}", field, kind));
    Fail(fmt::format("{} is not from {} to {}", field, least, most));
}

std::string LevelRow::Word() { return std::string(NextField()); }

int LevelRow::Int(int least, int most) { return ReadAs(ParseInt, "a whole number", least, most); }

float LevelRow::Float(float least, float most) { return ReadAs(ParseFloat, "a number", least, most); }

int LevelRow::OneOf(std::span<const std::string_view> names) {
    const size_t start = (SkipBlanks(), at_);
    const std::string_view field = NextField();
    if (const auto found = std::ranges::find(names, field); found != names.end())
        return static_cast<int>(found - names.begin());
    at_ = start;
    Fail(fmt::format("\"{}\" is none of {}", field, fmt::join(names, ", ")));
}

// Blanks before the mark are skipped even when it is not there; otherwise a miss consumes nothing,
// so a caller can try another mark.
bool LevelRow::Take(char mark) {
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != mark) return false;
    ++at_;
    return true;
}

bool LevelRow::AtEnd() {
    SkipBlanks();
    return at_ >= text_.size();
}

void LevelRow::End() {
    if (!AtEnd()) Fail(fmt::format("\"{}\" is more than the row holds", text_.substr(at_)));
}

void LevelRow::Fail(std::string_view problem) const {
    // Columns count characters from 1, as an editor shows them.
    const int column = 1 + CharacterCount(text_.substr(0, at_));
    throw LevelError(fmt::format("{}:{}:{}: {}", file_, line_, column, problem));
}

std::vector<RegisteredLevelFile> LevelFilesOf(std::string_view scene) {
    std::vector<RegisteredLevelFile> found;
    for (const RegisteredLevelFile& file : Registry())
        if (file.scene == scene) found.push_back(file);
    return found;
}

void RegisterLevelFile(RegisteredLevelFile file) { Registry().push_back(std::move(file)); }

void CheckLevelCount(std::string_view file, ptrdiff_t count, LevelRows rows) {
    if (count < rows.fewest)
        throw LevelError(fmt::format("{}: {} levels of the {} that are played", file, count, rows.fewest));
    if (count > rows.most)
        throw LevelError(fmt::format("{}: {} levels, and the game uses at most {}", file, count, rows.most));
}

void CheckLevelTextEncoding(std::string_view file, std::string_view text) {
    constexpr std::u32string_view kByteOrderMark = U"\uFEFF";
    int line = 0;
    // The comparison includes the text's size, so an empty text still counts as one line. For
    // "a\nb" the starts are 0 and 2, then 4 ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = text.substr(start, end - start);
        ++line;
        start = end + 1;
        const std::u32string characters = DecodeUtf8(content);
        // Decoding and encoding again must give the same bytes; a line that comes back different
        // was not valid UTF-8.
        if (EncodeUtf8(characters) != content)
            throw LevelError(fmt::format("{}:{}: the text is not UTF-8", file, line));
        if (characters.find(kByteOrderMark) != std::u32string::npos)
            throw LevelError(fmt::format("{}:{}: the text holds a byte-order mark", file, line));
    }
}

// `index` counts from 0 and the message from 1, so index 0 is reported as level 1.
void FailLevel(std::string_view file, ptrdiff_t index, std::string_view problem) {
    throw LevelError(fmt::format("{}: level {}: {}", file, index + 1, problem));
}

bool HasPicture(const std::string& sprite) { return FindAsset<Sprite>(sprite) != nullptr; }

std::string LevelAssetText(std::string_view asset) {
    const auto text = FindAsset<TextAsset>(asset);
    if (!text) throw LevelError(fmt::format("{}: there is no such level file", asset));
    return text->text;
}

}  // namespace orvanta::kit
