/*
 * Plays a falling-block game drawn in random dots, where the blocks stand out by the disparity in
 * changeDisPix. OnFrame keeps three timers: for the fall, for the pause between the player's
 * operations, and for easing, which adds a step of disparity after 180 seconds without a full row.
 * Operate and Fall change a copy of the piece and keep it only if the field has room for it. Full
 * rows go to CountRow, which takes a step of disparity off after every third.
 */
#include "depth_blocks.h"

#include "checks/common/stereopsis_constants.h"
#include "core/server/game_param.h"
#include "treatment/scene_manager.h"

namespace orvanta::depth_blocks {
namespace {

using kit::Direction;

constexpr float kCellSize = 40;
/// The cell's picture has a clear margin, in which its outline frays.
constexpr float kCellPicture = 64;
constexpr float kFallSeconds = 1, kDropSeconds = 0.1f, kOperateSeconds = 0.2f, kEasingSeconds = 180;
constexpr int kPointsPerRow = 100, kRowsPerStep = 3;

constexpr std::pair<Key, Direction> kKeys[] = {{Key::Up, Direction::Up},
                                               {Key::Down, Direction::Down},
                                               {Key::Left, Direction::Left},
                                               {Key::Right, Direction::Right}};

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/space");
    auto& game = root.Add<DepthBlocks>();

    const Node dots = ScreenCanvas(root, "Dots");
    game.canvas = dots.Get<Canvas>();
    game.bg = dots.Child("Background").Stretch(-100).With<Image>().Add<SteroUI>();
    game.bg->steroObjectType = SteroObjectType::Background;
    game.board = dots.Child("Board");

    // A starry curtain leaves only a window of dots, which is easier on the eyes.
    const Node controls = ScreenCanvas(root, "Controls", 10);
    const Node curtain = Group(controls, "Curtain");
    // The right side is the left one mirrored. Each is 800 wide and centred 780 from the middle,
    // so its inner edge lies at 380 and the window is 760 wide.
    for (const float side : {-1.f, 1.f})
        Picture(curtain, "Side", "curtain", {side * 780, 0, 800, 1440}).node().SetScale(Vec2{-side, 1});
    // Up turns the piece instead of moving it, so its arrow gets another icon.
    kit::ArrowPad(controls, [&game](Direction direction) { game.Operate(direction); })
        .Find("Up/Icon")
        .Get<Image>()
        .sprite = "icons/replay";
}

const RegisterScene kScene("lts_blocks", Scene);

}  // namespace

void DepthBlocks::OnStarted() {
    kit::BeginTraining(canvas);
    SteroController::steroType = stereo_type::kRandomDots;
    QZController::UI->CloseLTSParamRect();
    score_.Show();
    bg->offset = StereopsisCheck::OFFSET_BG;
    // Has to come before Draw and ShowDisparity, which work on the cells made here.
    BuildView();
    NewPiece();
    Draw();
    ShowDisparity();
}

void DepthBlocks::BuildView() {
    const Vec2 middle = Vec2{Field::kColumns - 1, Field::kRows - 1} / 2.f;
    // The indices -1 and kColumns add a rim to the left, to the right and below, with no lid on
    // top. The rim stays out of cells_, so Draw never hides it and it serves as walls and floor.
    // The inner cells are stored row by row from the bottom, the order that Draw counts on.
    for (int y = -1; y < Field::kRows; ++y)
        for (int x = -1; x <= Field::kColumns; ++x) {
            const Node cell = board.Child(fmt::format("{}_{}", y + 1, x + 1)).Size(Vec2{kCellPicture});
            cell.At((Vec2{x, y} - middle) * kCellSize + Vec2{QZController::changeDisPix, 0});
            cell.With<SteroUI>().Add<Image>("cell").raycastTarget = false;
            if (y >= 0 && x >= 0 && x < Field::kColumns) cells_.push_back(cell);
        }
}

void DepthBlocks::ShowDisparity() const {
    // Goes over the whole board and not just cells_, so that the rim keeps the same depth as the
    // blocks.
    for (Node cell : board.children()) cell.Get<SteroUI>().offset = -QZController::changeDisPix;
    QZController::SetOffsetString2();
}

void DepthBlocks::NewPiece() {
    const int shape = Random().Range(0, Piece::kShapes);
    piece_ = Piece::AtStart(shape, Random().Range(0, 4));
    // A quick drop lasts only as long as its piece.
    fallSpeed_ = kFallSeconds;
}

void DepthBlocks::Draw() const {
    const std::vector<Int2> falling = piece_.cells();
    for (int i = 0; i < std::ssize(cells_); ++i) {
        // Undoes the order of BuildView: in a field of 10 columns, say, index 23 would be column 3
        // of row 2.
        const Int2 cell{i % Field::kColumns, i / Field::kColumns};
        cells_[i].SetActive(field_.IsTaken(cell) || std::ranges::count(falling, cell) > 0);
    }
}

void DepthBlocks::OnFrame() {
    // CountRow sets this timer back as well, so a player who keeps filling rows gets no easing.
    if ((sinceRow_ += Time::delta()) > kEasingSeconds) {
        sinceRow_ = 0;
        QZController::changeDisPix += GameParam::stereopsis;
        ShowDisparity();
    }
    sinceOperation_ += Time::delta();
    for (const auto& [key, direction] : kKeys)
        if (Input().KeyUp(key) && Time::scale > 0) Operate(direction);
    if ((sinceFall_ += Time::delta()) > fallSpeed_) Fall();
}

void DepthBlocks::Operate(Direction direction) {
    if (direction == Direction::Down) {
        // Only shortens the time between falls; the piece still goes down row by row through Fall.
        // Returning here also spares the drop the pause between operations.
        fallSpeed_ = kDropSeconds;
        return;
    }
    kit::PlayEffect("sfx/tick");
    Piece changed = piece_;
    // The comparison adds 1 for Up and 0 otherwise, while the step below changes x only for Left
    // and Right, so one path serves turns and moves.
    changed.turns += direction == Direction::Up;
    changed.corner.x += kit::StepOf(direction).x;
    // The pause runs from the last change that was accepted, so a push against the wall is refused
    // without delaying the next try.
    if (sinceOperation_ <= kOperateSeconds || field_.Collides(changed)) return;
    sinceOperation_ = 0;
    piece_ = changed;
    Draw();
}

void DepthBlocks::Fall() {
    sinceFall_ = 0;
    Piece lower = piece_;
    // Row 0 is the lowest, so falling counts down.
    --lower.corner.y;
    int rows = 0;
    if (!field_.Collides(lower)) {
        piece_ = lower;
    } else if (field_.Land(piece_)) {
        rows = field_.RemoveFullRows();
        NewPiece();
    } else {
        return FrameActions::OpenGameoverPanel(Outcome::Lost);  // the well is full
    }
    // Row by row, so that the count carries over: four rows at once, from a count of 0, take one
    // step at the third and leave 1 towards the next.
    for (int i = 0; i < rows; ++i) CountRow();
    kit::PlayEffect(rows > 0 ? "sfx/sparkle" : "sfx/step");
    Draw();
}

void DepthBlocks::CountRow() {
    sinceRow_ = 0;
    score_.Add(kPointsPerRow);
    if (++rightCount_ < kRowsPerStep) return;
    rightCount_ = 0;
    float& disparity = QZController::changeDisPix;
    // Steps down only while more than one step is left above the background's own offset, so the
    // blocks never sink into it. For example, with a step of 2 and a background at 10, a disparity
    // of 13 goes to 11 and stays there.
    if (GameParam::stereopsis < std::abs(disparity) - std::abs(StereopsisCheck::OFFSET_BG))
        disparity -= GameParam::stereopsis;
    ShowDisparity();
}

}  // namespace orvanta::depth_blocks
