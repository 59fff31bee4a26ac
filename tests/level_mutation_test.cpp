// Shipped level files edited as a careless hand would, one edit at a time: a character changed, left out or written
// twice, a field or a row left out or written twice, a field copied onto the next, a number set to its bounds and
// just past them. Each edited file either ends its game in the message box and the lobby, as a file that does not read
// does, or reads, and its game then plays for a few seconds by its bot (by the random player where it has none)
// without a fault, and its round does not end before the first move.
//
// ORVANTA_SEED chooses other edits, and ORVANTA_MUTATIONS makes that many of each file.

#include <regex>
#include <span>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "mainscene/frame/ui_frame.h"
#include "tests/support/level_files.h"
#include "tools/drive/random_player.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

/// Fields stand apart by these, as the level reader reads them.
constexpr std::u32string_view kFieldMarks = U" \t,;";
/// Numbers stand apart by these too, as in the JSON texts.
constexpr std::u32string_view kNumberMarks = U" \t,;:[]{}()\"=";
/// Longer excerpts of a row are cut to this many characters in a failure's message.
constexpr size_t kExcerpt = 60;
/// Put in the place of a number to learn its bounds from the reader's message.
constexpr std::string_view kFarOut = "999999999";

/// A run of characters in a line: from `at`, `size` long.
struct Span {
    size_t at, size;
};

/// The runs of characters in a line that none of `marks` parts.
std::vector<Span> Spans(std::u32string_view line, std::u32string_view marks) {
    std::vector<Span> spans;
    for (size_t at = 0; at < line.size();) {
        if (marks.find(line[at]) != std::u32string_view::npos) {
            ++at;
            continue;
        }
        const size_t start = at;
        while (at < line.size() && marks.find(line[at]) == std::u32string_view::npos) ++at;
        spans.push_back({start, at - start});
    }
    return spans;
}

std::string Excerpt(std::u32string_view text) {
    return EncodeUtf8(std::u32string(text.substr(0, kExcerpt))) + (text.size() > kExcerpt ? "..." : "");
}

/// A number as a level file would hold it: whole where it is.
std::string NumberText(double value, bool whole) {
    if (whole) return fmt::format("{}", static_cast<long long>(std::llround(value)));
    return fmt::format("{}", static_cast<float>(value));
}

/// An edited level text, and what was edited, as exactly as its author would need to find it.
struct Edit {
    std::string text, what;
};

/// The least and the most that a number may be, as the reader's message gives them.
struct Bounds {
    double least, most;
};

/// The shipped text, line by line, as edits see it; rows are the lines that the reader reads, and the only ones that
/// are edited.
class Draft {
public:
    /// `bounds` gives those of the number in a text where it has been set far out, where the reader says them.
    Draft(const std::string& text, RandomSource& random,
          std::function<std::optional<Bounds>(const std::string& text)> bounds)
        : random(random), bounds_(std::move(bounds)) {
        for (const std::string& line : Split(text, "\n")) lines_.push_back(DecodeUtf8(line));
        for (size_t line = 0; line < lines_.size(); ++line) {
            const std::u32string& content = lines_[line];
            if (content.find_first_not_of(U" \t\r") != std::u32string::npos && !content.starts_with(U'#'))
                rows_.push_back(line);
        }
    }

    /// A line, numbered from 0, with one span of it replaced.
    Edit Replace(size_t line, Span span, std::u32string_view by, std::string_view kind) const {
        std::vector<std::u32string> lines = lines_;
        lines[line].replace(span.at, span.size, by);
        const std::u32string_view was = std::u32string_view(lines_[line]).substr(span.at, span.size);
        return {Join(lines), fmt::format("{}, line {}, column {}: \"{}\" became \"{}\"", kind, line + 1, span.at + 1,
                                         Excerpt(was), Excerpt(by))};
    }
    /// Without a line, or with a line twice over.
    Edit RemoveLine(size_t line) const {
        std::vector<std::u32string> lines = lines_;
        lines.erase(lines.begin() + static_cast<ptrdiff_t>(line));
        return {Join(lines), fmt::format("row left out, line {}: \"{}\"", line + 1, Excerpt(lines_[line]))};
    }
    Edit DoubleLine(size_t line) const {
        std::vector<std::u32string> lines = lines_;
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(line), lines_[line]);
        return {Join(lines), fmt::format("row written twice, line {}: \"{}\"", line + 1, Excerpt(lines_[line]))};
    }

    /// A row at random, as a line number; none where the text has no row.
    std::optional<size_t> Row() const {
        const std::span<const size_t> rows = SomeRows();
        if (rows.empty()) return std::nullopt;
        return random.Pick(rows);
    }
    /// A row with spans parted by `marks`, and one of those at random that `fits`.
    std::optional<std::pair<size_t, Span>> SpanIn(std::u32string_view marks,
                                                  const std::function<bool(std::u32string_view)>& fits) const {
        std::vector<std::pair<size_t, Span>> all;
        for (const std::span<const size_t> rows : {SomeRows(), std::span<const size_t>(rows_)}) {
            for (size_t line : rows)
                for (const Span& span : Spans(lines_[line], marks))
                    if (fits(Text(line, span))) all.emplace_back(line, span);
            if (!all.empty()) return random.Pick(all);
        }
        return std::nullopt;
    }
    std::u32string_view Text(size_t line, Span span) const {
        return std::u32string_view(lines_[line]).substr(span.at, span.size);
    }
    const std::u32string& Line(size_t line) const { return lines_[line]; }
    /// The characters of the rows' fields.
    std::u32string Alphabet() const {
        std::set<char32_t> found;
        for (size_t line : rows_)
            for (char32_t c : lines_[line])
                if (kFieldMarks.find(c) == std::u32string_view::npos && c != U'\r') found.insert(c);
        return {found.begin(), found.end()};
    }
    /// Those of the number at this place, where the reader names them.
    std::optional<Bounds> BoundsOf(size_t line, Span span) const {
        return bounds_(Replace(line, span, DecodeUtf8(kFarOut), "").text);
    }

    RandomSource& random;

private:
    /// Half of the edits fall on the first tenth of the rows, at least on the first: a game plays them at once, and
    /// those further on only where the few seconds of play reach them.
    std::span<const size_t> SomeRows() const {
        if (!random.Chance(0.5f)) return rows_;
        return std::span(rows_).first(std::min(rows_.size(), (rows_.size() + kFirstRowsPart - 1) / kFirstRowsPart));
    }

    static constexpr size_t kFirstRowsPart = 10;

    static std::string Join(const std::vector<std::u32string>& lines) {
        std::string text;
        for (size_t line = 0; line < lines.size(); ++line) text += (line ? "\n" : "") + EncodeUtf8(lines[line]);
        return text;
    }

    std::function<std::optional<Bounds>(const std::string&)> bounds_;
    std::vector<std::u32string> lines_;
    std::vector<size_t> rows_;
};

bool Any(std::u32string_view) { return true; }
bool IsNumber(std::u32string_view text) { return ParseFloat(EncodeUtf8(std::u32string(text))).has_value(); }

std::optional<Edit> ChangeCharacter(const Draft& draft) {
    const std::u32string alphabet = draft.Alphabet();
    const auto field = draft.SpanIn(kFieldMarks, Any);
    if (!field || alphabet.size() < 2) return std::nullopt;
    const auto [line, span] = *field;
    const Span cell{span.at + static_cast<size_t>(draft.random.Range(0, static_cast<int>(span.size))), 1};
    std::u32string other;
    for (char32_t c : alphabet)
        if (c != draft.Line(line)[cell.at]) other += c;
    return draft.Replace(line, cell, std::u32string(1, draft.random.Pick(other)), "character changed");
}

std::optional<Edit> RemoveCharacter(const Draft& draft) {
    const auto field = draft.SpanIn(kFieldMarks, [](std::u32string_view text) { return text.size() > 1; });
    if (!field) return std::nullopt;
    const auto [line, span] = *field;
    const Span cell{span.at + static_cast<size_t>(draft.random.Range(0, static_cast<int>(span.size))), 1};
    return draft.Replace(line, cell, U"", "character left out");
}

std::optional<Edit> DoubleCharacter(const Draft& draft) {
    const auto field = draft.SpanIn(kFieldMarks, Any);
    if (!field) return std::nullopt;
    const auto [line, span] = *field;
    const Span cell{span.at + static_cast<size_t>(draft.random.Range(0, static_cast<int>(span.size))), 1};
    const std::u32string_view c = draft.Text(line, cell);
    return draft.Replace(line, cell, std::u32string(c) + std::u32string(c), "character written twice");
}

std::optional<Edit> RemoveField(const Draft& draft) {
    const auto field = draft.SpanIn(kFieldMarks, Any);
    if (!field) return std::nullopt;
    auto [line, span] = *field;
    // With the marks before it, or after it where it is the first; a row's last field leaves nothing behind.
    const std::u32string& text = draft.Line(line);
    size_t start = span.at, end = span.at + span.size;
    while (start > 0 && kFieldMarks.find(text[start - 1]) != std::u32string_view::npos) --start;
    if (start == 0)
        while (end < text.size() && kFieldMarks.find(text[end]) != std::u32string_view::npos) ++end;
    return draft.Replace(line, {start, end - start}, U"", "field left out");
}

std::optional<Edit> DoubleField(const Draft& draft) {
    const auto field = draft.SpanIn(kFieldMarks, Any);
    if (!field) return std::nullopt;
    const auto [line, span] = *field;
    const std::u32string text(draft.Text(line, span));
    return draft.Replace(line, span, text + U" " + text, "field written twice");
}

std::optional<Edit> CopyFieldOntoNext(const Draft& draft) {
    const auto row = draft.Row();
    if (!row) return std::nullopt;
    const std::vector<Span> fields = Spans(draft.Line(*row), kFieldMarks);
    if (fields.size() < 2) return std::nullopt;
    const size_t first = static_cast<size_t>(draft.random.Range(0, static_cast<int>(fields.size()) - 1));
    const std::u32string_view copy = draft.Text(*row, fields[first]);
    if (copy == draft.Text(*row, fields[first + 1])) return std::nullopt;
    return draft.Replace(*row, fields[first + 1], copy, "field copied onto the next");
}

std::optional<Edit> RemoveRow(const Draft& draft) {
    const auto row = draft.Row();
    return row ? std::optional(draft.RemoveLine(*row)) : std::nullopt;
}

std::optional<Edit> DoubleRow(const Draft& draft) {
    const auto row = draft.Row();
    return row ? std::optional(draft.DoubleLine(*row)) : std::nullopt;
}

/// A number set to a bound or past it: `side` is -1 for the least and 1 for the most, `past` a step beyond it. Where
/// the reader gives no bounds, as where a game reads the number itself, its least is taken as 0 and its most as ten
/// times itself.
std::optional<Edit> NumberAtBound(const Draft& draft, int side, bool past) {
    const auto number = draft.SpanIn(kNumberMarks, IsNumber);
    if (!number) return std::nullopt;
    const auto [line, span] = *number;
    const std::u32string_view text = draft.Text(line, span);
    const bool whole = text.find(U'.') == std::u32string_view::npos;
    const double value = *ParseFloat(EncodeUtf8(std::u32string(text)));
    const Bounds bounds = draft.BoundsOf(line, span).value_or(Bounds{0, std::max(10 * std::abs(value), 1.0)});
    const double step = whole ? 1 : 0.01;
    const double bound = side < 0 ? bounds.least : bounds.most;
    const std::string set = NumberText(bound + (past ? side * step : 0), whole && bound == std::floor(bound));
    if (set == EncodeUtf8(std::u32string(text))) return std::nullopt;
    const char* kinds[2][2] = {{"number at its least", "number below its least"},
                               {"number at its most", "number above its most"}};
    return draft.Replace(line, span, DecodeUtf8(set), kinds[side > 0][past]);
}

using Mutation = std::optional<Edit> (*)(const Draft&);

/// The careless edits, in the order in which they come round for each file.
constexpr Mutation kMutations[] = {
    ChangeCharacter,   RemoveRow,       [](const Draft& draft) { return NumberAtBound(draft, 1, true); },
    CopyFieldOntoNext, RemoveField,     [](const Draft& draft) { return NumberAtBound(draft, -1, false); },
    DoubleRow,         DoubleField,     [](const Draft& draft) { return NumberAtBound(draft, -1, true); },
    RemoveCharacter,   DoubleCharacter, [](const Draft& draft) { return NumberAtBound(draft, 1, false); },
};

/// A seed of each file's own, so that the edits of one file do not change with the scenes before it.
uint64_t SeedOf(uint64_t seed, std::string_view name) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash ^ seed;
}

bool GameOverCardOpen() { return QZController::UI && QZController::UI->GameOverPanel.activeSelf(); }

class LevelMutations : public LevelFileTest {
protected:
    /// Game seconds that an edited file that reads is played for.
    static constexpr float kPlaySeconds = 4;
    /// Edits of each file.
    static constexpr int kMutationsEach = 9;
    /// Training that a round hands in where it ends for a missing asset.
    static constexpr float kTrainedSeconds = 1;

    LevelMutations() { seed = static_cast<uint64_t>(Setting("ORVANTA_SEED", 1)); }

    void ExpectEachEditToEndInTheBoxOrToPlay(const Json& scene, const kit::RegisteredLevelFile& file) {
        const std::string shipped = ShippedText(scene, file);
        RandomSource random(SeedOf(seed, file.scene + file.asset));
        const Draft draft(shipped, random, [&](const std::string& text) { return BoundsIn(scene, file, text); });
        const int edits = Setting("ORVANTA_MUTATIONS", kMutationsEach);
        const int first = random.Index(kMutations);
        std::set<std::string> made;
        for (int tried = 0; std::ssize(made) < edits && tried < 4 * edits; ++tried) {
            const auto edit = kMutations[(first + tried) % std::size(kMutations)](draft);
            if (!edit || edit->text == shipped || !made.insert(edit->text).second) continue;
            RunEdited(scene, file, *edit);
        }
        Restore(scene);
    }

    std::optional<Bounds> BoundsIn(const Json& scene, const kit::RegisteredLevelFile& file, const std::string& text) {
        std::string error;
        if (Reads(scene, file, text, &error)) return std::nullopt;
        static const std::regex kBounds(std::string(kFarOut) + " is not from (\\S+) to (\\S+)$");
        std::smatch found;
        if (!std::regex_search(error, found, kBounds)) return std::nullopt;
        const auto least = ParseFloat(found[1].str()), most = ParseFloat(found[2].str());
        if (!least || !most) return std::nullopt;
        return Bounds{*least, *most};
    }

    void RunEdited(const Json& scene, const kit::RegisteredLevelFile& file, const Edit& edit) {
        const std::string name = fmt::format("{} {}: {}", file.scene, file.asset, edit.what);
        SCOPED_TRACE(name);
        const int failures = Failures();
        // Told before the run, which a sanitizer may end.
        Log::Warning("Level file edited: " + name);
        std::string refusal;
        const bool reads = Reads(scene, file, edit.text, &refusal);
        ASSERT_NO_FATAL_FAILURE(Install(scene, file, edit.text));
        const size_t records = server().GameRecords().size();
        Driver::Enter(file.scene, scene["treatmentType"][0].Int());
        const float entered = Time::unscaledElapsed();
        // Where the game ended after this long, it may have trained a round, which then goes out as it stands.
        const float ended = PlayByTheBot(file.scene) - entered;
        if (SceneName() != "mainscene") {
            EXPECT_TRUE(reads) << "the game goes on: " << refusal;
            EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
            LeaveToTheLobby();
        } else {
            ExpectTheBox(file, records, ended >= kTrainedSeconds);
        }
        // After a failure, from wherever it left the application.
        if (Failures() > failures) Back();
        ExpectTheLobbyAsItWas();
    }

    static int Failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    /// Plays for a while, by the game's bot where it has one, until the scene ends; then, where it has ended, waits
    /// for the lobby. Returns when the game ended, or the play did, in `Time::unscaledElapsed`.
    float PlayByTheBot(const std::string& scene) {
        const auto inGame = [&scene] {
            return SceneName() == scene && SceneManager::game_root && SceneManager::game_root.activeSelf();
        };
        RandomPlayer player(*this, seed, 1);
        bool moved = false;
        for (const float end = Time::unscaledElapsed() + kPlaySeconds; Time::unscaledElapsed() < end && inGame();) {
            if (!moved && GameOverCardOpen()) {
                ADD_FAILURE() << "the round ended before the first move";
                break;
            }
            moved |= player.Act();
        }
        const float end = Time::unscaledElapsed();
        constexpr float kMostSeconds = 5;
        if (!inGame() && StepUntil([] { return SceneName() == "mainscene"; }, kMostSeconds)) Settle();
        return end;
    }
};

TEST_F(LevelMutations, EndInTheMessageBoxOrPlay) {
    Start();
    const int files = ForEachLevelFile(
        [this](const Json& scene, const kit::RegisteredLevelFile& file) {
            ExpectEachEditToEndInTheBoxOrToPlay(scene, file);
        },
        true);
    EXPECT_GE(files, 30);
}

/// A number of a shipped level file set to one of the bounds that its game gives it, and then just past it: the first
/// text reads, the second ends the game in the message box and the lobby.
struct BoundEdit {
    std::string_view scene, asset;
    /// The first run of the shipped text that is replaced, with the number in it.
    std::string_view shipped;
    std::string_view atBound, pastBound;
};

/// Puzzles, words, drawing and the games of sight of their own.
constexpr BoundEdit kBoundsOfPuzzlesAndWords[] = {
    {"number_grid", "levels/level1", R"("time": 60)", R"("time": 10)", R"("time": 9)"},
    {"number_grid", "levels/level1", R"("time": 60)", R"("time": 600)", R"("time": 601)"},
    {"word_search", "levels/squares", "120 farm cow", "20 farm cow", "19 farm cow"},
    {"word_search", "levels/squares", "120 farm cow", "600 farm cow", "601 farm cow"},
    {"picture_spelling", "levels/words", "30 EGG egg 0.9", "10 EGG egg 0.9", "9 EGG egg 0.9"},
    {"picture_spelling", "levels/words", "30 EGG egg 0.9", "600 EGG egg 1.4", "601 EGG egg 1.4"},
    {"picture_spelling", "levels/words", "30 EGG egg 0.9", "30 EGG egg 0.1", "30 EGG egg 0.09"},
    {"picture_spelling", "levels/words", "30 EGG egg 0.9", "30 EGG egg 1.4", "30 EGG egg 1.41"},
    {"ball_chain", "levels/paths", "meadow 0 -2.98 : -6.4 3.6, 6.4 3.6, 6.4 1.91, -6.4 1.91, -6.4 0.21, 5.49 0.21",
     "meadow 0 -4.5 : -7 3, 7 3, 7 -3.25", "meadow 0 -4.5 : -7 3, 7 3, 7 -3.24"},
    {"sjjx_tracing", "levels/outlines", "star sharp 0 38", "star sharp 0 40", "star sharp 0 40.1"},
    {"sjjx_tracing", "levels/outlines", "star sharp 0 38", "star sharp -54 38", "star sharp -54.1 38"},
    // Two pairs that must cross, where the search runs out before it has ruled every way out.
    {"colour_lines", "levels/levels", "4 8 8  34 13  56 58  17 22  44 29  48 2",
     "4 8 8  34 13  56 58  17 22  44 29  48 2", "4 8 8  0 63  7 56"},
    // A stage of as many layers as the board holds, and one more, in the place of the first that is played; the
    // stage's own layers move to a key that the reader passes over.
    {"stack_match", "levels/LayerTilesMaps", R"({"stage":1,"layers":[)",
     R"({"stage":1,"layers":[{"id":1,"width":5,"height":1,"data":[1,0,1,0,1]},{"id":2,"width":5,"height":1,"data":[0,0,0,0,0]},{"id":3,"width":5,"height":1,"data":[0,0,0,0,0]},{"id":4,"width":5,"height":1,"data":[0,0,0,0,0]}],"x":[)",
     R"({"stage":1,"layers":[{"id":1,"width":5,"height":1,"data":[1,0,1,0,1]},{"id":2,"width":5,"height":1,"data":[0,0,0,0,0]},{"id":3,"width":5,"height":1,"data":[0,0,0,0,0]},{"id":4,"width":5,"height":1,"data":[0,0,0,0,0]},{"id":5,"width":5,"height":1,"data":[0,0,0,0,0]}],"x":[)"},
    // Two boxes side by side against a wall, each of which alone could reach a target.
    {"push_boxes", "levels/levels", "--XXXX- XXX__XX XPB___X XX____X -XX__oX --XXXXX",
     "--XXXX- XXX__XX XPB___X XX____X -XX__oX --XXXXX", "XXXXXXXX X_BB__oX X_P___oX XXXXXXXX"},
    {"colouring", "levels/pictures", "house ; circle 250 270 150 150", "house ; circle 325 270 150 150",
     "house ; circle 326 270 150 150"},
    {"gabor_pairs", "levels/boards", "4 4 0.45", "4 6 0.45", "4 7 0.45"},
    {"finger_racer", "levels/tracks", "200 4 loop -560 0", "200 4 loop -840 0", "200 4 loop -840.1 0"},
    // A word whose own dash cannot be told from the one before its meaning.
    {"spell_words", "levels/words", "cat - 猫", "cat - 猫", "ice-cream - 冰淇淋"},
};

/// Action, arcade and sight games, and the cognition games of numbers and tunes.
constexpr BoundEdit kBoundsOfActionAndArcade[] = {
    {"water_pipes", "levels/boards", "48 bowl 1, drain 0, drain 1", "10 bowl 1, drain 0, drain 1",
     "9 bowl 1, drain 0, drain 1"},
    {"water_pipes", "levels/boards", "48 bowl 1, drain 0, drain 1", "126 bowl 1, drain 0, drain 1",
     "127 bowl 1, drain 0, drain 1"},
    {"rope_untangling", "levels/boards", "5; 0 2, 1 3", "11; 0 2, 1 3", "12; 0 2, 1 3"},
    {"rope_untangling", "levels/boards", "5; 0 2, 1 3", "5; 0 3, 1 4", "4; 0 2, 1 3"},
    {"pin_circle", "levels/wheels", "40 8", "2 8", "1.8 8"},
    {"ball_run", "levels/pieces", "enemy 3 1.0", "enemy 3 1.3", "enemy 3 1.31"},
    {"ball_run", "levels/pieces", "wall -5.3 -1.4 -0.25 0.25", "wall -5.3 -1.4 -1.3 0.25", "wall -5.3 -1.4 -1.31 0.25"},
    {"ball_into_cup", "levels/cups", "4 -1 0 0 0.15 still", "4 -1 0 0 0.15 slides", "11 3 0 0 0.15 still"},
    {"sjcj_zhuabao", "levels/treasures", "BigGold -56 11.6", "BigGold -56 14.7", "BigGold -56 14.8"},
    {"make_ten", "levels/levels", "90 2 4 2", "30 2 4 2", "29 2 4 2"},
    {"make_ten", "levels/levels", "90 2 4 2", "600 2 4 2", "601 2 4 2"},
    {"tank_battle", "levels/maps", "W.....W....EW W.P...W.....W", "W.....W...WEW W.P...W.....W",
     "W.....W...WEW W.P...W....WW"},
    {"reveal_picture", "levels/outlines", "star 400,60",
     "star 400,60 100,100 120,100 140,100 160,100 180,100 200,100 220,100 240,100 260,100 280,100 300,100 320,100 "
     "340,100 360,100 380,100",
     "star 400,60 100,100 120,100 140,100 160,100 180,100 200,100 220,100 240,100 260,100 280,100 300,100 320,100 "
     "340,100 360,100 380,100 400,100"},
    {"fingertip_piano", "levels/melody", "1 3 5 6 5 3 2 3 1", "1 3 5 6 5 3 2 3 1 2 3 4 5 6 7 8",
     "1 3 5 6 5 3 2 3 1 2 3 4 5 6 7 8 9"},
    {"spot_differences", "levels/pictures", "emoji/snail 300 -220 80", "emoji/snail 300 -220 40",
     "emoji/snail 300 -220 39"},
    {"stardetective", "levels/pictures",
     "garden butterfly lady-beetle snail honeybee tulip sunflower mushroom bird red-apple kite worm four-leaf-clover "
     "rabbit hedgehog",
     "garden butterfly lady-beetle snail honeybee tulip sunflower mushroom bird red-apple kite worm",
     "garden butterfly lady-beetle snail honeybee tulip sunflower mushroom bird red-apple kite"},
    {"sjjx_dazhuankuai", "levels/1", ".........", "........1", "1........1"},
    {"slingshot_basket", "levels/courts", "walls 0 -1.4 90", "walls 0 -1.4 90, 2 4 0, -2 4 0, 6 4 0",
     "walls 0 -1.4 90, 2 4 0, -2 4 0, 6 4 0, 6 -4 0"},
};

constexpr std::span<const BoundEdit> kBoundEdits[] = {kBoundsOfPuzzlesAndWords, kBoundsOfActionAndArcade};

TEST_F(LevelMutations, NumbersAtTheirBoundsReadAndJustPastThemEndInTheBox) {
    Start();
    std::set<const BoundEdit*> made;
    ForEachLevelFile(
        [&](const Json& scene, const kit::RegisteredLevelFile& file) {
            for (const std::span<const BoundEdit> block : kBoundEdits)
                for (const BoundEdit& edit : block) {
                    if (edit.scene != file.scene || edit.asset != file.asset) continue;
                    SCOPED_TRACE(fmt::format("{} {}: \"{}\"", file.scene, file.asset, edit.shipped));
                    made.insert(&edit);
                    const std::string shipped = ShippedText(scene, file);
                    const size_t at = shipped.find(edit.shipped);
                    ASSERT_NE(at, std::string::npos);
                    const auto with = [&](std::string_view by) {
                        return std::string(shipped).replace(at, edit.shipped.size(), by);
                    };
                    std::string error;
                    EXPECT_TRUE(Reads(scene, file, with(edit.atBound), &error)) << edit.atBound << ": " << error;
                    EXPECT_FALSE(Reads(scene, file, with(edit.pastBound))) << edit.pastBound;
                    ASSERT_NO_FATAL_FAILURE(Install(scene, file, with(edit.pastBound)));
                    const size_t records = server().GameRecords().size();
                    EXPECT_TRUE(EnterEndsInTheLobby(scene)) << edit.pastBound;
                    if (SceneName() == "mainscene")
                        ExpectTheBox(file, records);
                    else
                        LeaveToTheLobby();
                    Restore(scene);
                    ExpectTheLobbyAsItWas();
                }
        },
        true);
    for (const std::span<const BoundEdit> block : kBoundEdits)
        for (const BoundEdit& edit : block)
            EXPECT_TRUE(made.contains(&edit)) << "no scene reads " << edit.scene << " " << edit.asset;
}

}  // namespace
}  // namespace orvanta
