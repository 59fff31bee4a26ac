/*
 * Leads through the pictures one after another within a single time limit. `Deal` cuts the picture
 * into pieces and scatters them over the tray, each placed piece reports to `CountPiece`, and the
 * last one starts `FinishPicture`. That shows the whole picture for a moment, then deals the next
 * or ends the game. `level_` picks both the picture and its cut.
 */
#include "jigsaw.h"

#include "games/kit/biased_shuffle.h"
#include "games/kit/feedback.h"
#include "piece.h"
#include "treatment/treat_manager.h"

namespace orvanta::jigsaw {
namespace {

// The eight cuts make 88 pieces, so all pictures together give 880 points.
constexpr int kSeconds = 180, kPointsPerPiece = 10;
constexpr float kAdmireSeconds = 2, kTrayGap = 22;
/// Columns and rows of each picture.
const Int2 kCuts[] = {{2, 2}, {3, 2}, {3, 3}, {3, 3}, {4, 3}, {4, 3}, {4, 4}, {5, 4}};

std::shared_ptr<Sprite> Cut(const Sprite& whole, Int2 cut, Int2 cell) {
    // A copy, so that the whole picture keeps its own rect.
    auto part = std::make_shared<Sprite>(whole);
    part->rect.size /= Vec2(cut);
    // The size is already that of one piece: for a 600 by 400 picture cut 3 by 2 it is 200 by 200,
    // and cell (2, 1) begins 400 and 200 further in.
    part->rect.min += part->rect.size * Vec2(cell);
    return part;
}

}  // namespace

void Jigsaw::OnStarted() {
    Begin(kSeconds);
    Deal();
}

void Jigsaw::Deal() {
    picture->sprite = fmt::format("picture_{}", level_);
    OcclusionImg.Show();
    std::vector<Int2> cells;
    for (int y = 0; y < kCuts[level_].y; ++y)
        for (int x = 0; x < kCuts[level_].x; ++x) cells.emplace_back(x, y);
    // The tray uses the same grid as the picture. Pairing the cells with a shuffled copy gives
    // each piece a spot of its own.
    std::vector<Int2> trayCells = cells;
    kit::BiasedShuffle(trayCells, Random());
    piecesLeft_ = static_cast<int>(cells.size());
    for (int i = 0; i < piecesLeft_; ++i) AddPiece(cells[i], trayCells[i]);
}

void Jigsaw::AddPiece(Int2 cell, Int2 trayCell) {
    const Int2 cut = kCuts[level_];
    // `middle` centres the grid: three columns lie at -1, 0 and 1 piece widths, four at -1.5 to
    // 1.5.
    const Vec2 size = kPictureSize / Vec2(cut), middle = Vec2(cut - 1) / 2.f;
    const Vec2 target = kBoardCenter + (Vec2(cell) - middle) * size;
    const Vec2 start = kTrayCenter + (Vec2(trayCell) - middle) * (size + kTrayGap);
    const auto outline = [size](Node parent, Color color) {
        Image& image = widgets::Box(parent, "Outline", {0, 0, size.x, size.y}, color);
        image.sprite = "ui/outline";
        image.borderScale = 0.5f;
        return image.node();
    };
    // Moved to the front of the children so that it stays behind pieces added earlier.
    outline(table, palette::kBrown.WithAlpha(0.4f)).At(target).MoveToFirst();

    Node::Instantiate(Template("Piece",
                               [&](Node node) {
                                   node.Size(size).At(start).Add<Image>(Cut(*picture->sprite, cut, cell));
                                   auto& piece = node.Add<Piece>();
                                   // The same place as the outline on the board, so a placed piece
                                   // fills it exactly.
                                   piece.target = target;
                                   piece.pictureFrame = outline(node, palette::kYellow).Hide();
                                   piece.onPlaced.Add([this] { CountPiece(); });
                               }),
                      table);
}

void Jigsaw::CountPiece() {
    AddScore(kPointsPerPiece);
    if (--piecesLeft_ == 0) Start(FinishPicture());
}

Routine Jigsaw::FinishPicture() {
    // Takes away pieces and outlines together, which leaves the table empty for the next deal.
    table.DestroyChildren();
    OcclusionImg.Hide();
    kit::Pulse(picture->node());
    kit::PlayEffect("sfx/applause");
    co_await Seconds(kAdmireSeconds);
    // The last picture's record is the game's own, which goes up when the game is left.
    if (++level_ == std::ssize(kCuts)) co_return End(Outcome::Won, "sfx/win");
    kit::PlayEffect("sfx/level_up");
    // `level_` has already gone up, and the check above ends the game after the last cut, so this
    // does not read past `kCuts`.
    Deal();
    // Each picture is a round of its own, whose record goes up now.
    TreatManager::HandInRound();
    FrameActions::SetScoreText(score());
}

}  // namespace orvanta::jigsaw
