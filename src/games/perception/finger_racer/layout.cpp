/*
 * Builds the race scene under one root: backdrop, music, game bar and labels, then one hidden node
 * for each track of the level file. A track node gets its road picture, the checkpoints across its
 * middle line and a car, all wired into the components that run the race. The tracks share one
 * time label and one countdown label. Their order in uIMangers is the index that LoadLevel takes,
 * so they are added in file order.
 */
#include "games/kit/frame_button.h"
#include "games/kit/level_file.h"
#include "games/kit/scenery.h"
#include "racer.h"
#include "tracks.h"
#include "treatment/scene_manager.h"

namespace orvanta::finger_racer {
namespace {

constexpr float kTrackY = -30;
constexpr Vec2 kCarSize{96, 52};
/// Across the road, and beyond its edges, so that a car along a kerb passes them too.
constexpr float kCheckpointDepth = 24, kCheckpointOverhang = 40;
// Car picks by index modulo 5, so this list and that 5 have to change together; track index 5 is
// red again.
constexpr const char* kCarColours[] = {"red", "blue", "green", "yellow", "purple"};

// Turned to the line's heading, the dot has its x axis along the road and its y axis across it.
// Target takes the checkpoints in child order, so they must be created in driving order.
void Checkpoint(Node dots, const Course::Line& line, float distance, float width, bool finish) {
    const float heading = line.HeadingAt(distance);
    const Node dot = widgets::Group(dots, finish ? "Finish" : "Checkpoint",
                                    {line.PointAt(distance).x, line.PointAt(distance).y, kCheckpointDepth, width});
    dot.SetAngle(heading);
    // A road 100 wide gets a trigger of 24 by 140, which reaches 20 past each edge.
    AddBoxTrigger(dot, {kCheckpointDepth, width + kCheckpointOverhang});
    if (finish) {
        dot.Add<Image>("finish").raycastTarget = false;
        return;
    }
    const Node mark = widgets::Picture(dot, "Mark", "emoji/glowing-star", {0, 0, 72, 72}).node();
    // Turned back by the heading, the star stands upright on any stretch of road. The finish has
    // no Mark, so code that looks for one must accept none.
    mark.SetAngle(-heading).Get<Image>().raycastTarget = false;
    Tween(mark).Scale(1.15f, 0.5f).Scale(1, 0.5f).Loops(Tween::kForever);
}

Node Car(Node track, const Course::Line& line, int index) {
    const Node car = widgets::Picture(track, "Car", fmt::format("car_{}", kCarColours[index % 5]),
                                      {line.PointAt(Course::kStartAhead).x, line.PointAt(Course::kStartAhead).y,
                                       kCarSize.x, kCarSize.y})
                         .node();
    // The nose is at the car's negative x, hence the half turn: at heading 0 the car is set to
    // -180 and the nose points along positive x.
    car.SetAngle(line.HeadingAt(Course::kStartAhead) - 180).Get<Image>().raycastTarget = false;
    AddBoxCollider(car);
    auto& target = car.Add<Target>();
    target.audioSource = car.Add<AudioSource>();
    target.clip = {"checkpoint"};
    // Tracks are numbered from 0; each leads to the next, and the last to the end.
    target.level = index + 2;
    return car;
}

/// A track that its picture does not draw, or whose picture is missing, ends the game as a damaged level file does.
void CheckPicture(const Course& course, int index) {
    const std::string picture = TrackPicture(index);
    const auto sprite = FindAsset<Sprite>(picture);
    if (!sprite) kit::FailLevel(kTracks.asset(), index, fmt::format("the game has no picture {} for it", picture));
    if (const auto problem = OffItsPicture(course, sprite->texture->bitmap()))
        kit::FailLevel(kTracks.asset(), index, *problem);
}

void Track(Node canvas, exist& game, const Course& course, int index, Text& timeText, Text& countdown) {
    const Node node =
        widgets::Group(canvas, fmt::format("Track{}", index + 1), {0, kTrackY, kTrackPicture.x, kTrackPicture.y});
    // UIManger's OnCreated reads the course, looks up the car and keeps its pose as the start, so
    // all of these have to be in place before it runs.
    auto& track = node.Add<UIManger>();
    track.course = course;
    track.canvas = game.canvas;
    track.targetParentRect =
        widgets::Picture(node, "Road", TrackPicture(index), {0, 0, kTrackPicture.x, kTrackPicture.y}).node();
    track.targetParentRect.Get<Image>().raycastTarget = false;
    const Course::Line line = course.MiddleLine();
    const Node dots = widgets::Group(node, "Dots");
    const std::vector<float> distances = course.CheckpointDistances(line);
    for (size_t i = 0; i < distances.size(); ++i)
        Checkpoint(dots, line, distances[i], course.width, i + 1 == distances.size());
    const Node car = Car(node, line, index);
    car.Get<Target>().Dots = dots;
    // Three probes on the nose: one at x -46, two at x -40 and 20 to either side. They lie
    // slightly inside the 96 by 52 outline, so the outline can overlap the grass a little before a
    // probe does.
    track.targetUp = car.Child("Up").At(-kCarSize.x / 2 + 2, 0);
    track.targetUpl = car.Child("UpL").At(-kCarSize.x / 2 + 8, kCarSize.y / 2 - 6);
    track.targetUpr = car.Child("UpR").At(-kCarSize.x / 2 + 8, -kCarSize.y / 2 + 6);
    track.bgaudio = game.m_audio;
    track.timeText = timeText;
    track.countdownTimerText = countdown;
    track.succeed = node.Child("Succeed");
    node.Hide();
    game.uIMangers.emplace_back(track);
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "race_park").node());
    auto& game = root.Add<exist>();
    game.canvas = canvas.Get<Canvas>();
    game.m_audio = kit::AddMusic(root.Child("bgSource"), "music/finger_racer");

    const Node info = kit::GameBar(canvas, -488);
    // Left of the labels: right of the replay and quit buttons it would lie under the remaining training time.
    widgets::IconButton(info.parent(), "Rank", "icons/rank", {-438, 4, 96, 96}, {}, palette::kYellow)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::Rank);
    const widgets::TextStyle style{.size = 36, .color = palette::kInk};
    widgets::Picture(info, "Clock", "icons/clock", {-236, 0, 44, 44}, palette::kInk);
    Text& timeText = widgets::Label(info, "Time", "", {-150, 0, 110, 60}, style);
    widgets::Label(info, "Hint", "按住小车，带它开到终点", {90, 0, 350, 60}, {.size = 28, .color = palette::kInk});

    const Node panel = widgets::Group(canvas, "Countdown", {0, kTrackY, 320, 320});
    Text& countdown = widgets::Label(panel, "Count", "3", {0, 0, 320, 320},
                                     {.size = 220, .color = palette::kWhite, .outline = palette::kInk});
    const std::vector<Course> tracks = kTracks.Load();
    for (int index = 0; index < std::ssize(tracks); ++index) CheckPicture(tracks[index], index);
    for (int index = 0; index < std::ssize(tracks); ++index)
        Track(canvas, game, tracks[index], index, timeText, countdown);
    // The tracks joined the canvas after the panel, so it moves to the end to be drawn over them.
    panel.MoveToLast();
}

const RegisterScene kScene("finger_racer", Scene);

}  // namespace
}  // namespace orvanta::finger_racer
