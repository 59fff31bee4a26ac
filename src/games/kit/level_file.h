#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace orvanta::kit {

/// A level file that does not read: its message names the file first, then where it can, the line and the column
/// ("levels/a:3:12: ..."). Where it leaves a hook, the game ends with a message, as where an asset is missing.
struct LevelError : DamagedAsset {
    explicit LevelError(const std::string& message) : DamagedAsset(message.substr(0, message.find(':')), message) {}
};

/// One row of a level file, read field by field from the left. Fields stand apart by blanks; a row may also hold
/// punctuation of its own, such as commas between entries, which `Take` reads.
class LevelRow {
public:
    LevelRow(std::string_view file, int line, std::string_view text) : file_(file), line_(line), text_(text) {}

    /// The next field as a word, a whole number or a number; each throws `LevelError` where there is none, and
    /// where a number lies outside its bounds. Each number has bounds that the game can use: a size, a count or an
    /// index that it can lay out, in time and in memory.
    std::string Word();
    int Int(int least, int most);
    float Float(float least, float most);
    /// The next word, which must be one of `names`: its index.
    int OneOf(std::span<const std::string_view> names);
    /// Takes the mark if it comes next.
    bool Take(char mark);
    bool AtEnd();
    /// Throws unless the row has been read to its end.
    void End();

    /// Throws `LevelError` at the present column.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void SkipBlanks();
    std::string_view NextField();
    template <class T>
    T ReadAs(std::optional<T> (*parse)(std::string_view), std::string_view kind, T least, T most);

    std::string_view file_;
    int line_;
    std::string_view text_;
    size_t at_ = 0;
};

/// The text of a level asset; throws `LevelError` when it is missing.
std::string LevelAssetText(std::string_view asset);

/// Throws `LevelError` at the first line that is not UTF-8 or holds a byte-order mark, which an editor may have left:
/// the names in it would reach the screen mangled, or name assets that no bundle has.
void CheckLevelTextEncoding(std::string_view file, std::string_view text);

/// Throws `LevelError` for a level that reads and cannot be played, as a game's check of its levels finds it:
/// "levels/mazes: level 3: the ghosts cannot leave their house". Levels count from 1.
[[noreturn]] void FailLevel(std::string_view file, ptrdiff_t index, std::string_view problem);

/// The most rows or levels that a level file holds unless its game names another: well above what a game plays, and
/// few enough that a game that lays out or keeps all of them stays quick and small.
inline constexpr int kMostLevelRows = 100;

/// How many rows a game reads from its file: at least those that it plays, and at most those that it can use, such as
/// its level picker's places, or a few times the shipped rows where they come round again. A file outside them is a
/// fault, found before the game lays out any of them.
struct LevelRows {
    int fewest = 1;
    int most = kMostLevelRows;

    /// A game that plays just so many rows, each once.
    static constexpr LevelRows Exactly(int rows) { return {.fewest = rows, .most = rows}; }
};

/// Throws `LevelError` unless `count` levels lie within `rows`.
void CheckLevelCount(std::string_view file, ptrdiff_t count, LevelRows rows);

/// Reads a text of rows: one `Row` from each line that is not blank and does not start with "#". A text without a row
/// is a fault, and so is one of more than `most` rows, which is found at the first row too many.
template <class Row>
std::vector<Row> ReadLevelText(std::string_view file, std::string_view text, Row (*read)(LevelRow&),
                               int most = kMostLevelRows);

/// Whether the open bundles hold a picture of that name.
bool HasPicture(const std::string& sprite);

/// Throws `LevelError` naming `file` at the first level of which `picturesOf` names a picture that `has` does not
/// find: the child would meet a level without what it shows. The rows read without a bundle, so a scene asks once its
/// own is open, and a test asks a set of its own.
template <class Level>
void CheckPictures(std::string_view file, const std::vector<Level>& levels,
                   std::vector<std::string> (*picturesOf)(const Level&),
                   const std::function<bool(const std::string& sprite)>& has = HasPicture) {
    for (ptrdiff_t i = 0; i < std::ssize(levels); ++i)
        for (const std::string& sprite : picturesOf(levels[i]))
            if (!has(sprite)) FailLevel(file, i, "there is no picture " + sprite);
}

/// A game's file of levels, such as "levels/treasures", read by one function a row. Made as a static of the game's
/// folder, it also names the file to the every-scene test, which reads every one.
///
///     const kit::LevelFile<Level> kLevels("sjcj_zhuabao", "levels/treasures", ReadLevel);
///     const Level& level = kLevels.Load().at(index);
template <class Row>
class LevelFile {
public:
    using Reader = Row (*)(LevelRow&);
    /// Looks at the rows once they have all been read, for what no row shows alone: a level of several rows, or one
    /// that reads and cannot be played. Throws `LevelError`, as with `FailLevel`.
    using Check = void (*)(std::string_view file, const std::vector<Row>& rows);

    /// A game that plays a fixed number of levels names it as `rows.fewest`; one that can use fewer rows than the kit's
    /// most names that as `rows.most`.
    LevelFile(std::string_view scene, std::string asset, Reader read, LevelRows rows = {}, Check check = nullptr);

    /// Throws `LevelError` where a row does not read, where there are fewer rows than the game plays or more than it
    /// can use, where the game's check refuses them, and where the file is missing.
    std::vector<Row> Load() const {
        std::vector<Row> rows = ReadLevelText(asset_, LevelAssetText(asset_), read_, rows_.most);
        CheckLevelCount(asset_, std::ssize(rows), rows_);
        if (check_) check_(asset_, rows);
        return rows;
    }

    const std::string& asset() const { return asset_; }

private:
    std::string asset_;
    Reader read_;
    LevelRows rows_;
    Check check_;
};

/// A game's level file that its own function reads whole, such as a list or a JSON text: `read` takes the file's name
/// and its text, and throws `LevelError` where the text does not read. Made as a static of the game's folder, it also
/// names the file to the every-scene test. `rows` bounds the levels that it holds, as for a `LevelFile`.
template <class Levels>
class WholeLevelFile {
public:
    using Reader = std::function<Levels(std::string_view file, std::string_view text)>;

    WholeLevelFile(std::string_view scene, std::string asset, Reader read, LevelRows rows = {});

    /// Throws `LevelError` where the text does not read, where it holds fewer levels than the game plays or more than
    /// it can use, and where the file is missing.
    Levels Load() const {
        const std::string text = LevelAssetText(asset_);
        CheckLevelTextEncoding(asset_, text);
        Levels levels = read_(asset_, text);
        if (levels.empty()) throw LevelError(fmt::format("{}: there is no level in it", asset_));
        CheckLevelCount(asset_, std::ssize(levels), rows_);
        return levels;
    }

private:
    std::string asset_;
    Reader read_;
    LevelRows rows_;
};

/// The level files of a scene, each with a check that reads it whole, and the most rows that it may hold.
struct RegisteredLevelFile {
    std::string scene, asset;
    std::function<void()> check;
    int mostRows = kMostLevelRows;
};
std::vector<RegisteredLevelFile> LevelFilesOf(std::string_view scene);
void RegisterLevelFile(RegisteredLevelFile file);

template <class Row>
std::vector<Row> ReadLevelText(std::string_view file, std::string_view text, Row (*read)(LevelRow&), int most) {
    CheckLevelTextEncoding(file, text);
    std::vector<Row> rows;
    int line = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view content = text.substr(start, end - start);
        if (content.ends_with('\r')) content.remove_suffix(1);
        ++line;
        start = end + 1;
        if (content.find_first_not_of(" \t") == std::string_view::npos || content.starts_with('#')) continue;
        LevelRow row(file, line, content);
        if (std::ssize(rows) == most) row.Fail(fmt::format("the game uses at most {} rows", most));
        rows.push_back(read(row));
        row.End();
    }
    if (rows.empty()) throw LevelError(fmt::format("{}: there is no level in it", file));
    return rows;
}

template <class Row>
LevelFile<Row>::LevelFile(std::string_view scene, std::string asset, Reader read, LevelRows rows, Check check)
    : asset_(std::move(asset)), read_(read), rows_(rows), check_(check) {
    RegisterLevelFile({std::string(scene), asset_, [this] { Load(); }, rows_.most});
}

template <class Levels>
WholeLevelFile<Levels>::WholeLevelFile(std::string_view scene, std::string asset, Reader read, LevelRows rows)
    : asset_(std::move(asset)), read_(std::move(read)), rows_(rows) {
    RegisterLevelFile({std::string(scene), asset_, [this] { Load(); }, rows_.most});
}

}  // namespace orvanta::kit
