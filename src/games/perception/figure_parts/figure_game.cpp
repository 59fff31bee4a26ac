/*
 * Reads the figures from a level file and runs the game of picking the shapes each is made of.
 * Show lays out a figure and deals its candidates to the cards, and OnCheck gathers the cards
 * switched on and compares them with the figure's shapes. A right answer scores, restarts the
 * clock and leads to the next figure, while a wrong one keeps the figure for another try. The
 * fixed step runs the clock, and its end loses the game.
 */
#include "figure_game.h"

#include <set>

#include "games/kit/scenery.h"

namespace orvanta::figure_parts {
namespace {

// Each call takes the row's next field, so the order of these statements is the order of the
// file's format.
Part ReadPart(kit::LevelRow& row) {
    // Its middle on the board, at least a unit across.
    constexpr float kLeast = 1;
    Part part{.shape = row.OneOf(kShapes)};
    part.x = row.Float(-kHalfBoard, kHalfBoard);
    part.y = row.Float(-kHalfBoard, kHalfBoard);
    part.width = row.Float(kLeast, 2 * kHalfBoard);
    part.height = row.Float(kLeast, 2 * kHalfBoard);
    part.degrees = row.Float(-360, 360);
    return part;
}

std::string SpriteOf(int shape) { return "shape_" + std::string(kShapes.at(shape)); }

}  // namespace

/// "shape x y width height degrees, ...; candidate candidate ...": the figure's shapes, then the candidates in
/// their order. Each candidate differs from the others, so that exactly one choice of them is the figure.
Figure ReadFigure(kit::LevelRow& row) {
    Figure figure;
    do {
        figure.parts.push_back(ReadPart(row));
    } while (row.Take(','));
    if (!row.Take(';')) row.Fail("the candidates follow a \";\"");
    while (!row.AtEnd()) figure.candidates.push_back(row.OneOf(kShapes));
    // A set drops repeats, so a size below the list's shows one: candidates 2, 5, 2 make a set of
    // two against a list of three.
    const std::set<int> candidates(figure.candidates.begin(), figure.candidates.end());
    const std::vector<int> icons = figure.icons();
    const std::set<int> parts(icons.begin(), icons.end());
    if (candidates.size() != figure.candidates.size()) row.Fail("a candidate shows twice");
    if (parts.size() != icons.size()) row.Fail("a figure holds each shape once");
    // std::ranges::includes needs both ranges sorted, which the sets are.
    if (!std::ranges::includes(candidates, parts)) row.Fail("a shape of the figure is no candidate");
    // Equal sizes here mean equal sets, and then switching on every card would always be right.
    if (candidates.size() == parts.size()) row.Fail("a figure needs candidates that are not its shapes");
    if (candidates.size() > 6) row.Fail("at most six candidates fit");
    if (const auto problem = Unplayable(figure)) row.Fail(*problem);
    return figure;
}

/// The figures come round again; four times those shipped.
const kit::LevelFile<Figure> kFigures("figure_parts", "levels/figures", ReadFigure, {.most = 48});

void TuXingFenJieImage::OnStarted() {
    tglT->onValueChanged.Add(*this, [this](bool on) { IsSelect = on; });
}

// Takes up the shape that was stored while the card was hidden. The toggle may not be set yet when
// the card is first enabled, hence the test.
void TuXingFenJieImage::OnEnabled() {
    if (tglT) SetShape(sprite);
}

void TuXingFenJieImage::SetShape(int shape) {
    tglT->SetOn(false);
    // Cleared directly as well, since the listener that copies the toggle is added only at the
    // card's start.
    IsSelect = false;
    sprite = shape;
    imgC->sprite = SpriteOf(shape);
}

void LevelManager::OnStarted() {
    figures_ = kFigures.Load();
    Show(0);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmPlayer->Stop(); });
    play_.Show(kit::Slot::Time, "0");
    m_HudTimeText->text = Tr("时间：{}", 0);
    m_HudLevelText->text = Tr("得分：{}", 0);
}

void LevelManager::OnFixedStep() {
    // Keeps a clock that has run out from ending the game again at later steps.
    if (clock_.over()) return;
    // The clock starts afresh at every right answer: at its end a figure was not made out in time.
    if (!clock_.Advance(Time::delta())) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    const std::string left = ToText(clock_.secondsLeft());
    m_HudTimeText->text = Tr("时间：{}", left);
    play_.Show(kit::Slot::Time, left);
}

void LevelManager::Show(int level) {
    m_Level = level;
    const Figure& shown = current();
    figure.DestroyChildren();
    for (const Part& part : shown.parts) {
        const Node piece =
            widgets::Picture(figure, "Part", SpriteOf(part.shape), {part.x, part.y, part.width, part.height}).node();
        // Lets the picture stretch to the part's own width and height, so one shape can serve as
        // both a long and a tall piece.
        piece.Get<Image>().preserveAspect = false;
        piece.SetAngle(part.degrees);
    }
    kit::InOwnColors(figure);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Node card = candidates[i]->node();
        if (i >= shown.candidates.size()) {
            card.Hide();
            continue;
        }
        candidates[i]->sprite = shown.candidates[i];
        // A card already showing is not enabled afresh by Show, so it takes its shape here. A
        // hidden one gets it from OnEnabled, which is why the sprite is stored before Show.
        if (card.activeSelf()) candidates[i]->SetShape(shown.candidates[i]);
        card.Show();
    }
}

void LevelManager::OnCheck() {
    std::vector<int> selected;
    for (TuXingFenJieImage* candidate : candidates) {
        // A hidden card still holds the shape of an earlier figure, which must not count as
        // chosen.
        if (!candidate->node().active()) continue;
        if (candidate->IsSelect) selected.push_back(candidate->sprite);
        candidate->ResetToggleIsOnToFalse();
    }
    if (ChechSelectTrue(selected, current().icons())) {
        ++score_;
        play_.SetScore(score_);
        // GameNext waits for the panel's button, so the figure just solved is still the current
        // one here.
        play_.LevelWon([this] { GameNext(); }, "下一关", "你真棒！");
        clock_.Restart();
    } else {
        play_.LevelLost([this] { GameReset(); }, "再试一下", "仔细观察，再试一下吧~");
    }
    m_HudLevelText->text = Tr("得分：{}", score_);
}

void LevelManager::GameNext() {
    kit::PlayEffect("sfx/click");
    // Wraps to the first figure after the last: of 12 figures, index 11 leads to 0. The score goes
    // on counting.
    Show((m_Level + 1) % std::ssize(figures_));
}

// The figure stays as it is, and OnCheck has already reset the cards.
void LevelManager::GameReset() { kit::PlayEffect("sfx/click"); }

}  // namespace orvanta::figure_parts
