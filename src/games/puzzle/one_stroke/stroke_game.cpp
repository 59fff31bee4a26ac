/*
 * Runs the timed game around a Drawing: it reads figures, builds the nodes for the current one,
 * feeds it the pointer and shows its state. Build must come first, since it creates the drawing
 * and sets the middle that all conversions between layout and canvas use. Presses, and held moves
 * on each frame, pass through Drawn, which refreshes the lines and marker and calls Won once the
 * figure is complete. Won blocks input through won_ until the next Build. Hints take a separate
 * path: ShowHint queues numbered nodes, and the ring visits them one at a time, adding each number
 * to the node's label.
 */
#include "stroke_game.h"

#include <numeric>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/screen_space.h"

namespace orvanta::one_stroke {
// Nodes 1, 2 and 3 with ">" before the 3 give nodes {1, 2, 3} and oneWay {false, true}, so oneWay
// is always one shorter than nodes.
Stroke ReadStroke(kit::LevelRow& row) {
    constexpr int kNodes = 100;
    // A child draws no faster than a pass a second, so a figure of more passes outlasts the game.
    constexpr int kMostPasses = kGameSeconds;
    Stroke stroke;
    stroke.nodes.push_back(row.Int(1, kNodes));
    while (!row.AtEnd()) {
        if (std::ssize(stroke.oneWay) == kMostPasses)
            row.Fail(fmt::format("a figure is drawn in at most {} passes", kMostPasses));
        stroke.oneWay.push_back(row.Take('>'));
        stroke.nodes.push_back(row.Int(1, kNodes));
    }
    // The same columns as in NodePosition, so nodes 1 and 10 count as neighbours.
    const auto columnRow = [](int node) { return Int2{node % 10, (node - 1) / 10}; };
    for (size_t i = 0; i + 1 < stroke.nodes.size(); ++i) {
        const int a = stroke.nodes[i], b = stroke.nodes[i + 1];
        const Int2 d = glm::abs(columnRow(a) - columnRow(b));
        // Nodes 1 and 23 differ by (2, 2), whose divisor 2 means that node 12 lies between them; 1
        // and 13 differ by (2, 1) and may be joined. A node joined to itself gives 0.
        if (std::gcd(d.x, d.y) != 1) row.Fail("an edge may not pass over another node or join a node to itself");
    }
    if (stroke.nodes.size() < 2) row.Fail("a figure needs one edge at least");
    for (const Way& way : WaysOf(stroke))
        if (way.oneWay() && way.pathTag >= 2) row.Fail("a one-way edge is drawn once");
    return stroke;
}

namespace {

constexpr float kDotSize = 34, kLabelRise = 34;
constexpr float kLineWidth = 12, kDrawingLineWidth = 9;
// The ring grows from 0.6 to 1.7 at 1.5 a second, so it spends about 0.73 seconds on each node.
constexpr float kRingStart = 0.6f, kRingTarget = 1.7f, kRingSpeed = 1.5f, kLabelSeconds = 0.8f;
constexpr float kWinSeconds = 1.2f;
constexpr Color kRingBlue{0, 0, 1, 1};

bool SoundOn() { return Preferences::GetInt("sound_enabled", 1) == 1; }
void Effect(const char* name) {
    if (SoundOn()) kit::PlayEffect(name);
}

}  // namespace

/// A figure for each level of a package.
const kit::LevelFile<Stroke> kFigures("one_stroke", "levels/figures", ReadStroke,
                                      kit::LevelRows::Exactly(kLevelsPerPackage));

void Pulse::Restart() {
    scale = 0.6f;
    dot.SetScale(Vec3{scale, scale, 1});
}

// With a target of 2 the alpha falls from 0.7 at scale 0.6 to 0 at scale 2. The wrap comes before
// the alpha is worked out, so the alpha does not go below zero. The alpha of the given colour is
// replaced.
void Pulse::Step(float seconds, Color colour) {
    if (!enabled) {
        dot.Get<Image>().color.a = 0;
        return;
    }
    scale += seconds * speed;
    if (scale > targetScale) scale = 0.6f;
    colour.a = (targetScale - scale) / targetScale;
    dot.Get<Image>().color = colour;
    dot.SetScale(Vec3{scale, scale, 1});
}

// Moves through the numbers in a circle: with "1" and "4", index -1 leads to "1", then "4", then
// "1" again. The timer is reset even when there are no numbers yet.
void OneStrokeGame::Label::Next() {
    since = 0;
    if (texts.empty()) return;
    index = index + 1 >= std::ssize(texts) ? 0 : index + 1;
    text->text = texts[index];
}

void OneStrokeGame::OnStarted() {
    figures_ = kFigures.Load();
    // Picked once per start, so later figures keep the theme. With no themes the index goes
    // unused, because themeUsed() returns a default one.
    theme_ = themes.empty() ? 0 : Random().Index(themes);
    play_.Begin(node(), canvas);
    backCanvas->SetCamera(SteroController::CurrentCamera);
    play_.onOver.Add([this] { music->Stop(); });
    play_.SetScore(0);
    // worldSelected counts from 1 and must stay within the list of names.
    packageName->text = kPackageNames[LevelData::worldSelected - 1];
    hintCount->text = std::to_string(hints_);
    music->Play();
    Build();
}

// Scales both axes by the root's x scale, so the root is taken to be scaled evenly and not
// rotated.
Vec3 OneStrokeGame::WorldOf(Vec2 layout) const {
    return figureRoot.position() + Vec3{Local(layout) * figureRoot.worldScale().x, 0};
}

Vec2 OneStrokeGame::ScreenPointOf(Vec2 world) const { return LocalToScreen(figureRoot, Local(world)); }

// The inverse of Local, so it depends on the middle of the current figure and changes with each
// Build.
Vec2 OneStrokeGame::LayoutPointOf(Vec2 screen) const { return ScreenToLocal(figureRoot, screen) / unit + middle; }

void OneStrokeGame::Build() {
    // The lists cleared below refer to objects under this node, so they have to go together with
    // it.
    if (level_) level_.Destroy();
    lines_.clear();
    winDots_.clear();
    labels_.clear();
    pending_.clear();
    // Hints for the new figure begin at its first step again.
    hintRequests_ = 0;
    won_ = holding_ = false;
    ringVisible_ = false;
    level_ = widgets::Group(figureRoot, "YiBiHuaXian_Game", {0, 0, 0, 0});
    // levelSelected counts from 1; the clamp keeps it within the loaded figures.
    const int index = std::clamp(LevelData::levelSelected, 1, static_cast<int>(figures_.size())) - 1;
    drawing_.emplace(WaysOf(figures_[index]), themeUsed().lineColor);
    // Every node of the layout fits the board; each figure stands in its middle.
    Vec2 low{1e9f}, high{-1e9f};
    // Finds the box around the nodes in use: corners at (-2, 3.7) and (0, 2.3) would give the
    // middle (-1, 3).
    for (const Way& way : drawing_->ways())
        for (const int end : {way.from, way.to}) {
            low = glm::min(low, NodePosition(end));
            high = glm::max(high, NodePosition(end));
        }
    // Set before any Local or WorldOf call below, since both subtract it.
    middle = (low + high) / 2.f;
    play_.SetLevel(LevelData::levelSelected);

    const float width = figureRoot.worldScale().x;
    const Node lines = widgets::Group(level_, "Lines", {0, 0, 0, 0});
    const Node dots = widgets::Group(level_, "Dots", {0, 0, 0, 0});
    for (int i = 0; i < std::ssize(drawing_->ways()); ++i) {
        const Way& way = drawing_->ways()[i];
        const Node edge = widgets::Group(lines, "Way", {0, 0, 0, 0});
        auto& line = edge.Add<LineRenderer>();
        // The points are world positions, so the width in canvas units is scaled to match.
        line.SetWidth(kLineWidth * width);
        line.points = {WorldOf(NodePosition(way.from)), WorldOf(NodePosition(way.to))};
        line.SetTint(drawing_->colour(i));
        // One line per edge in the order of ways(), so that ShowDrawing can use the same index for
        // both.
        lines_.emplace_back(line);
        for (const int end : {way.from, way.to}) {
            const Vec2 at = Local(NodePosition(end));
            widgets::Picture(dots, "Dot", "ui/circle", {at.x, at.y, kDotSize, kDotSize}, themeUsed().dotColor)
                .raycastTarget = false;
        }
        if (way.oneWay()) {
            const Vec2 a = NodePosition(way.from), b = NodePosition(way.to);
            // A fifth of the way from the start, turned along the edge: an edge that goes straight
            // up turns the arrow by 90 degrees.
            const Vec2 at = Local(a + (b - a) / 5.f);
            const float degrees = glm::degrees(std::atan2(b.y - a.y, b.x - a.x));
            Image& arrow = widgets::Picture(dots, "Arrow", "icons/arrow_right", {at.x, at.y, 44, 44}, palette::kRed);
            arrow.raycastTarget = false;
            arrow.node().SetEuler({0, 0, degrees});
        }
    }
    drawingLine_ = widgets::Group(level_, "LinePath", {0, 0, 0, 0});
    auto& drawingLine = drawingLine_.Add<LineRenderer>();
    drawingLine.SetWidth(kDrawingLineWidth * width);
    drawingLine.SetTint(themeUsed().drawingLineColor);
    drawingLine_.Hide();
    // Assigning a fresh Pulse also resets its scale and leaves it disabled, so the marker stays
    // invisible until a pass is drawn.
    marker_ = {widgets::Picture(level_, "Marker", "ui/circle", {0, 0, kDotSize, kDotSize}, colors::kClear).node()};
    marker_.dot.Get<Image>().raycastTarget = false;
    const Node labels = widgets::Group(level_, "Labels", {0, 0, 0, 0});
    for (const Way& way : drawing_->ways())
        for (const int end : {way.from, way.to}) {
            // Edges share nodes, but the hints need exactly one label for each node.
            if (labels_.contains(end)) continue;
            const Vec2 at = Local(NodePosition(end)) + Vec2{0, kLabelRise};
            labels_[end].text = widgets::Label(labels, "TextM", "", {at.x, at.y, 80, 40},
                                               {.size = 30, .color = palette::kBlue, .outline = colors::kWhite});
        }
    // A pale halo under the blue ring keeps it in sight on the night board.
    ringHalo_ =
        widgets::Picture(level_, "Halo", "ui/ring", {0, 0, kDotSize * 2.4f, kDotSize * 2.4f}, colors::kClear).node();
    ringHalo_.Get<Image>().raycastTarget = false;
    ring_ = widgets::Picture(level_, "Ring", "ui/ring", {0, 0, kDotSize * 2, kDotSize * 2}, colors::kClear).node();
    ring_.Get<Image>().raycastTarget = false;
}

void OneStrokeGame::OnFrame() {
    const float seconds = Time::delta();
    // The clock does not look at won_, so it also counts between a win and the next figure. Once
    // time_ reaches 0 this block is skipped, so the game ends here only once.
    if (time_ >= 1 && !play_.over()) {
        timers_ += seconds;
        if (timers_ >= 1) {
            timers_ = 0;
            --time_;
            play_.Show(kit::Slot::Time, std::to_string(time_));
            if (time_ == 0) {
                Effect("over");
                play_.GameOver(kit::Outcome::Ended, "游戏结束");
            }
        }
    }
    if (!drawing_) return;
    if (holding_ && !won_ && Time::scale > 0) {
        const Vec2 pointer = LayoutPointOf(Input().pointer());
        if (drawing_->anchored()) {
            drawingLine_.Show();
            // Drawn from the anchor as it was before Hold; when Hold reaches a node, the line
            // starts from there on the next frame.
            drawingLine_.Get<LineRenderer>().points = {WorldOf(drawing_->anchor()), WorldOf(pointer)};
        }
        Drawn(drawing_->Hold(pointer));
    }
    // Comes after Hold and also covers a release or an undo since the last frame.
    if (!drawing_->anchored()) drawingLine_.Hide();
    marker_.Step(seconds, themeUsed().dotColor);
    for (Pulse& dot : winDots_) dot.Step(seconds, themeUsed().dotColor);
    StepRing(seconds);
    for (auto& [node, label] : labels_)
        if ((label.since += seconds) > kLabelSeconds) label.Next();
}

void OneStrokeGame::OnPointerDown(const PointerEvent& event) {
    if (Time::scale == 0 || !playing()) return;
    holding_ = true;
    Drawn(drawing_->Press(LayoutPointOf(event.position)));
}

// Unlike a press, this is not held back by a pause or a win, so lifting the pointer always ends
// the stroke.
void OneStrokeGame::OnPointerUp(const PointerEvent&) {
    holding_ = false;
    if (drawing_) drawing_->Release();
}

void OneStrokeGame::ShowDrawing() {
    for (int i = 0; i < std::ssize(lines_); ++i) lines_[i]->SetTint(drawing_->colour(i));
    const Drawing::Marker& marker = drawing_->marker();
    marker_.dot.At(Local(marker.position));
    // The pulse starts over after each change while the marker is on, and once when it goes off.
    if (marker_.enabled != marker.enabled || marker.enabled) marker_.Restart();
    marker_.enabled = marker.enabled;
}

// Without a new pass nothing is refreshed, which is the usual case while the pointer is held. An
// edge with passes left changes its colour but makes no sound.
void OneStrokeGame::Drawn(std::optional<int> way) {
    if (!way) return;
    ShowDrawing();
    if (drawing_->connected(*way)) Effect("line");
    if (drawing_->complete()) Won();
}

void OneStrokeGame::Won() {
    won_ = true;
    // Stops a pointer that is still down from being passed on to the finished drawing.
    holding_ = false;
    marker_.dot.Hide();
    std::vector<Vec2> handled;
    for (const Way& way : drawing_->ways())
        for (const int end : {way.from, way.to}) {
            const Vec2 at = NodePosition(end);
            // A node shared by several edges gets only one pulsing dot. Positions can be compared
            // exactly, as equal nodes give equal results.
            if (std::ranges::find(handled, at) != handled.end()) continue;
            handled.push_back(at);
            const Vec2 local = Local(at);
            Pulse dot{widgets::Picture(level_, "DotAnim", "ui/circle", {local.x, local.y, kDotSize, kDotSize}).node(),
                      0.6f, 2.5f, 2.5f, true};
            dot.dot.Get<Image>().raycastTarget = false;
            dot.Restart();
            winDots_.push_back(dot);
        }
    After(kWinSeconds, [this] { ShowWinUi(); });
}

void OneStrokeGame::ShowWinUi() {
    const int w = LevelData::worldSelected, l = LevelData::levelSelected;
    wonText_.clear();
    // Must be tested before the level is inserted into crossed_ below, or no hints would ever be
    // granted. Package 1, level 16 raises 10 hints to 13, and drawing it again in the same game
    // adds none. IsHintLevel also keeps the index into kHintGain within its ten entries.
    if (!crossed_.contains(l) && IsHintLevel(w, l)) {
        const int gain = kHintGain[w - 1];
        hints_ += gain;
        hintCount->text = std::to_string(hints_);
        wonText_ = "Congrats! You got " + std::to_string(gain) + " free hints";
        SaveData();
    }
    Effect("win");
    if (crossed_.insert(l).second) SaveData();
    play_.LevelWon(
        [this] {
            LevelUp();
            Effect("button");
            // The last figure of the package stays selected and is built again.
            if (LevelData::levelSelected < kLevelsPerPackage) ++LevelData::levelSelected;
            After(0, [this] { Build(); });
        },
        "下一关", "你真棒！");
}

// With levels 1 and 16 crossed in package 1, the first line is "levelcross 1 0,1,16"; the other
// packages get only their 0. The set keeps the levels in ascending order.
std::string ProgressText(const std::set<int>& crossed, int package, int hints) {
    std::string text;
    for (int p = 1; p <= 10; ++p) {
        text += "levelcross " + std::to_string(p) + " 0";
        if (p == package)
            for (const int level : crossed) text += "," + std::to_string(level);
        text += "\n";
    }
    for (int p = 1; p <= 10; ++p) text += "currentLevel " + std::to_string(p) + " 0\n";
    return text + "totalhints " + std::to_string(hints) + "\n";
}

void OneStrokeGame::SaveData() const {
    WriteFileAtomically(DataFolder() / kProgressFile, ProgressText(crossed_, LevelData::worldSelected, hints_));
}

void OneStrokeGame::LevelUp() { play_.AddScore(kLevelPoints); }

void OneStrokeGame::Undo() {
    if (!playing()) return;
    Effect("button");
    // The pointer matters only when the first pass is taken back, since there is then no marker to
    // continue from.
    drawing_->Undo(LayoutPointOf(Input().pointer()));
    ShowDrawing();
}

void OneStrokeGame::Restart() {
    if (!playing()) return;
    Effect("button");
    play_.SetScore(play_.score());
    // Clears the drawing and its hint labels, but leaves the clock, the hints left and the crossed
    // levels alone. Hints asked for afterwards start from step 1 and are charged again.
    Build();
}

void OneStrokeGame::ShowHint() {
    if (!playing()) return;
    Effect("button");
    const std::map<int, int> steps = HintSteps(drawing_->ways(), ++hintRequests_);
    // A request past the end of the solution costs nothing: with 5 passes, the third request asks
    // for steps 7 to 9 and finds none.
    if (!steps.empty()) {
        hints_ -= 1;
        SaveData();
        hintCount->text = std::to_string(hints_);
        packageName->text = kPackageNames[LevelData::worldSelected - 1];
    }
    // The step shared by two requests is queued once if it is still waiting; if the ring has
    // already shown it, it is shown again.
    for (const auto& [step, node] : steps) pending_.emplace(step, node);
    // A ring under way takes up the new steps by itself; calling this now would cut its current
    // node short.
    if (!ringVisible_) NextRingStep();
}

void OneStrokeGame::NextRingStep() {
    Image& ring = ring_.Get<Image>();
    if (pending_.empty()) {
        ringVisible_ = false;
        ring.color = Color{kRingBlue.r, kRingBlue.g, kRingBlue.b, 0};
        ringHalo_.Get<Image>().color = colors::kClear;
        return;
    }
    // The pair is copied, because the erase below destroys the entry; the map's order makes this
    // the lowest waiting step.
    const auto [step, node] = *pending_.begin();
    pending_.erase(pending_.begin());
    Label& label = labels_[node];
    // Numbers pile up at a node that the stroke visits more than once, and the label then shows
    // them in turn until the next Build.
    label.texts.push_back(std::to_string(step));
    label.Next();
    ringScale_ = kRingStart;
    ring_.At(Local(NodePosition(node))).SetScale(Vec3{ringScale_, ringScale_, 1});
    ringHalo_.At(Local(NodePosition(node))).SetScale(Vec3{ringScale_, ringScale_, 1});
    ring.color = kRingBlue;
    ringHalo_.Get<Image>().color = colors::kWhite.WithAlpha(0.8f);
    ringVisible_ = true;
}

void OneStrokeGame::StepRing(float seconds) {
    if (!ringVisible_) return;
    ringScale_ += seconds * kRingSpeed;
    // Falls from about 0.65 at scale 0.6 to 0 at scale 1.7; the halo keeps 0.8 of it.
    const float alpha = std::max(0.f, (kRingTarget - ringScale_) / kRingTarget);
    ring_.Get<Image>().color.a = alpha;
    ringHalo_.Get<Image>().color.a = alpha * 0.8f;
    ring_.SetScale(Vec3{ringScale_, ringScale_, 1});
    ringHalo_.SetScale(Vec3{ringScale_, ringScale_, 1});
    // Called last, because it sets the scale and colours for the next node, or hides the ring when
    // no step is waiting.
    if (ringScale_ >= kRingTarget) NextRingStep();
}

// Looks the node up with find, so asking about a node outside the figure adds no label.
std::vector<std::string> OneStrokeGame::LabelOf(int node) const {
    const auto it = labels_.find(node);
    return it == labels_.end() ? std::vector<std::string>{} : it->second.texts;
}

std::string OneStrokeGame::LabelShowing(int node) const {
    const auto it = labels_.find(node);
    return it == labels_.end() ? "" : it->second.text->text;
}

}  // namespace orvanta::one_stroke
