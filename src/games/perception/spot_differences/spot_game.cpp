/*
 * Runs the scene of the game: it loads the pairs, offers them on a panel of buttons, and builds
 * the chosen one as two pictures with invisible rings over the differences. A press travels from a
 * `Spot` to `MainAction::Pressed`, which lets the `Round` judge it and then updates rings, labels
 * and score. `isTime_` is set while a picture is being played and `isOver_` once the time has run
 * out; together they decide whether presses and seconds count. The levels and unlocks are loaded
 * on creation because the panel is built from them on start.
 */
#include "spot_game.h"

#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/level_file.h"
#include "games/kit/level_picker.h"

namespace orvanta::spot_differences {
namespace {

/// As many as the level panel holds: twice the pairs shipped.
constexpr int kMostPairs = 16;
const kit::LevelFile<PicturePair> kLevels("spot_differences", "levels/pictures", ReadPicturePair, {.most = kMostPairs});

/// The pictures' middles in the pair, and the gap between them.
constexpr float kPictureX = kPictureSize.x / 2 + 18;
constexpr float kMissSeconds = 2, kPictureDoneSeconds = 2, kShowAllSeconds = 2;
constexpr float kLevelButton = 150, kLevelGap = 30;

std::string Fraction(int found) { return std::to_string(found) + " / " + std::to_string(kDifferences); }

// A ring starts fully clear but still takes presses, so it works as a hidden target until it is
// coloured. Both rings of a difference share one name, by which `Found` picks them out.
Node Ring(Node marks, int index, Vec2 at, float radius) {
    Image& ring = widgets::Picture(marks, "Difference" + std::to_string(index), "ring",
                                   {at.x, at.y, radius * 2, radius * 2}, colors::kClear);
    ring.raycastTarget = true;
    ring.node().Add<Spot>().mark = index;
    return ring.node();
}

/// One picture of the pair, with its ground and what stands on it. Presses on it are misses.
Node Picture(Node pair, const char* name, float x, const PicturePair& level, bool right) {
    const Node frame = widgets::Card(pair, name, {x, 0, kPictureSize.x + 20, kPictureSize.y + 20}).node();
    Image& ground = widgets::Picture(frame, "Ground", level.ground, {0, 0, kPictureSize.x, kPictureSize.y});
    ground.preserveAspect = false;
    ground.raycastTarget = true;
    // Keeps the default mark of -1, which the round judges as a miss.
    ground.node().Add<Spot>();
    // An empty name means that this side lacks the thing, so nothing is placed. Places are
    // measured from the middle of the ground, which lets the left and right pictures use the same
    // numbers.
    const auto place = [&ground](const std::string& sprite, Vec2 at, float width) {
        if (!sprite.empty()) widgets::Picture(ground.node(), sprite, sprite, {at.x, at.y, width, width});
    };
    for (const Piece& piece : level.pieces) place(piece.sprite, piece.at, piece.width);
    for (const Difference& difference : level.differences)
        place(right ? difference.right : difference.left, difference.at, difference.width);
    return frame;
}

}  // namespace

void MainAction::OnCreated() {
    levels_ = kLevels.Load();
    // A pair that names a picture that the bundle lacks ends the game as a damaged level file does, before it is laid
    // out.
    kit::CheckPictures(kLevels.asset(), levels_, PicturesOf);
    unlocks_ = Unlocks::FromStored(Preferences::GetInt(kPlayerStr));
    // This can lie past the last pair, such as 9 of 8 when all are finished. `playing()` uses it
    // as an index only while `isTime_` is set, and by then `Choose` has replaced it.
    currentTempLevel_ = unlocks_.currentLevel;
}

void MainAction::OnStarted() {
    play_.Begin(node(), canvasGame);
    play_.onOver.Add([this] { music->Stop(); });
    isOver_ = false;
    // Takes the seconds written in the scene's label, or `Round::kSeconds` if they are not a
    // number. `Choose` starts a fresh round, so this one just stands behind the panel.
    round_ = Round(ParseInt(timeText->text).value_or(Round::kSeconds));
    play_.Show(kit::Slot::Time, timeText->text);
    ShowLevelPanel();
}

// Builds the buttons anew each time, so a level unlocked by the last picture changes from a lock
// to a number.
void MainAction::ShowLevelPanel() {
    levelButtons.DestroyChildren();
    const int count = std::ssize(levels_);
    const kit::CardGrid buttons =
        kit::LayCards(count, {0, 0, kLevelsArea.x, kLevelsArea.y}, Vec2(kLevelButton), Vec2(kLevelGap), 4);
    for (int level = 1; level <= count; ++level) {
        const widgets::Place& place = buttons.places[level - 1];
        const std::string number = std::to_string(level);
        if (unlocks_.Locked(level)) {
            widgets::IconButton(
                levelButtons, "Level" + number, "icons/lock", place, [this] { BtnClockLevel(); }, palette::kGrey);
        } else {
            widgets::TextButton(
                levelButtons, "Level" + number, number, place, [this, level] { Choose(level); },
                palette::kCrayons[(level - 1) % std::size(palette::kCrayons)]);
        }
    }
    nextUI.Show();
}

void MainAction::BtnClockLevel() { kit::PlayEffect("sfx/wrong"); }

void MainAction::Choose(int level) {
    // Ignores a choice while a picture is being played or after the game has ended.
    if (isTime_ || isOver_) return;
    pictures.DestroyChildren();
    const PicturePair& pair = levels_[level - 1];
    const Node copy = widgets::Group(pictures, pair.ground);
    Picture(copy, "Left", -kPictureX, pair, false);
    Picture(copy, "Right", kPictureX, pair, true);
    // Must be made after both pictures: `Found` and `TimeUp` reach the marks as the pair's child
    // 2.
    const Node marks = widgets::Group(copy, "Marks");
    for (int index = 0; index < kDifferences; ++index) {
        const Difference& difference = pair.differences[index];
        // The left ring comes before the right one, so difference i owns children 2i and 2i + 1.
        // Each is the difference's own place moved by its picture's middle.
        for (const float x : {-kPictureX, kPictureX})
            Ring(marks, index, difference.at + Vec2{x, 0}, difference.radius());
    }

    nextUI.Hide();
    // Gives the picture its full time again. `count_` is left alone, as the score adds up over all
    // the pictures played.
    round_ = Round();
    isTime_ = true;
    currentTempLevel_ = level;
    ShowTime();
    fractionText->text = Fraction(0);
    play_.SetLevel(level);
}

void MainAction::Pressed(int mark, Vec2 screenPoint) {
    if (isOver_ || !isTime_) return;
    switch (round_.PressAt(mark)) {
        case Round::Press::Refused: return;
        case Round::Press::Miss: {
            // In the frame's slot at once too: the two never read apart.
            ShowTime();
            const Node cross = widgets::Picture(parentObject, "Miss", "miss", {0, 0, 84, 84}).node();
            cross.At(ScreenToLocal(parentObject, screenPoint));
            // The cross hangs under `parentObject` and not under the pair, so clearing the
            // pictures doesn't remove it early.
            cross.Destroy(kMissSeconds);
            kit::PlayEffect("sfx/wrong");
            return;
        }
        // The last find is shown like the others; `Found` then asks the round whether the picture
        // is done.
        case Round::Press::Find:
        case Round::Press::Done: Found(mark);
    }
}

void MainAction::Found(int mark) {
    kit::PlayEffect("sfx/correct");
    const Node marks = pair().ChildAt(2);
    const std::string name = "Difference" + std::to_string(mark);
    // Goes by name so that both rings light up, whichever of the two was pressed.
    for (int i = 0; i < marks.childCount(); ++i)
        if (marks.ChildAt(i).name() == name) {
            marks.ChildAt(i).Get<Image>().color = colors::kWhite;
            kit::Pulse(marks.ChildAt(i));
        }
    ++count_;
    play_.SetScore(count_);
    countText->text = std::to_string(count_);
    // Counts this picture's finds, unlike `count_`: the first find of a second picture can show "1
    // / 5" with a score of 6.
    fractionText->text = Fraction(round_.fractionCount());
    play_.SetLevel(currentTempLevel_);
    if (!round_.done()) return;

    unlocks_.Finished(currentTempLevel_);
    // Saved before the delay in `NextPicture`, so leaving during those 2 seconds doesn't lose the
    // unlock.
    Preferences::SetInt(kPlayerStr, unlocks_.currentLevel);
    kit::PlayEffect("sfx/win");
    NextPicture();
}

void MainAction::NextPicture() {
    // Cleared at once, so presses and seconds stop counting while the finished picture stays on
    // view.
    isTime_ = false;
    After(kPictureDoneSeconds, [this] {
        pictures.DestroyChildren();
        ShowLevelPanel();
        fractionText->text = Fraction(0);
    });
}

void MainAction::OnFrame() {
    if (isOver_) return;
    sinceTick_ += Time::delta();
    if (sinceTick_ < 1) return;
    // Subtracting 1 instead of resetting keeps the remainder: 0.98 plus a frame of 0.05 leaves
    // 0.03, and the seconds don't drift.
    sinceTick_ -= 1;
    if (!isTime_) return;
    const bool timeUp = round_.Tick();
    ShowTime();
    // The label shows 0 before the ending starts.
    if (timeUp) TimeUp();
}

void MainAction::ShowTime() {
    timeText->text = std::to_string(round_.timeCount());
    play_.Show(kit::Slot::Time, timeText->text);
}

void MainAction::TimeUp() {
    // Set before the delay, so no press or tick can change the score while the rings are on show.
    isOver_ = true;
    const Node marks = pair().ChildAt(2);
    for (int i = 0; i < marks.childCount(); ++i) marks.ChildAt(i).Get<Image>().color = colors::kWhite;
    After(kShowAllSeconds, [this] {
        kit::PlayEffect("sfx/alarm");
        play_.SetScore(count_);
        play_.GameOver(kit::Outcome::Lost, "游戏结束");
    });
}

void Spot::OnPointerDown(const PointerEvent& event) {
    if (event.button != 0) return;
    if (MainAction* game = World::Find<MainAction>()) game->Pressed(mark, event.position);
}

}  // namespace orvanta::spot_differences
