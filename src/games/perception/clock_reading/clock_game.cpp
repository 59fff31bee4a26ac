/*
 * Reads the clock faces from the level file and runs the questions on them. OnStarted loads the
 * faces and calls BeginGame, which draws a question, sets the three clocks and writes the asked
 * time. ChooseAnswer marks a pick, updates the tally and, after a pause, either ends the game or
 * calls BeginGame again. The tally lasts across questions, while the marks and the question are
 * replaced.
 */
#include "clock_game.h"

#include <set>

#include "games/kit/feedback.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"

namespace orvanta::clock_reading {
namespace {

/// One hour's faces a row.
constexpr int kHours = 12;
std::vector<ClockTime> ReadHour(kit::LevelRow& row) {
    std::vector<ClockTime> faces;
    while (!row.AtEnd()) {
        const std::string name = row.Word();
        const std::optional<ClockTime> time = ClockTime::Named(name);
        // Fail must not return, since the next line reads the time without another test.
        if (!time) row.Fail(fmt::format("\"{}\" is no face: an hour from 1 to 12, \"-\" and a minute", name));
        faces.push_back(*time);
    }
    return faces;
}

/// Every face once, and enough of them for a question.
void CheckFaces(std::string_view file, const std::vector<std::vector<ClockTime>>& hours) {
    // One set for all the rows, so a face repeated in another hour's row is found too.
    std::set<std::string> names;
    for (const std::vector<ClockTime>& hour : hours)
        for (const ClockTime& face : hour)
            if (!names.insert(face.Name()).second)
                throw kit::LevelError(fmt::format("{}: the face {} is there twice", file, face.Name()));
    if (std::ssize(names) < Question::kChoices)
        throw kit::LevelError(fmt::format("{}: a question needs {} faces", file, Question::kChoices));
}

/// A row for each hour of the dial.
const kit::LevelFile<std::vector<ClockTime>> kFaces("clock_reading", "levels/faces", ReadHour, {.most = kHours},
                                                    CheckFaces);

constexpr float kNextQuestionSeconds = 1;
/// Where the marks sit on their place.
constexpr Vec2 kTickAt{-8, 6}, kCrossAt{0, 0};
constexpr const char* kRules =
    "      这是款有趣的儿童类游戏。 "
    "\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0你会看的懂钟表吗？现在就快来看看根据游戏中给的时间点来"
    "选择正确的时间钟表，看你能选对几题吧。";

}  // namespace

std::vector<ClockTime> LoadFaces() {
    std::vector<ClockTime> faces;
    // Joins the rows into one list; the faces of a Question are indices into it.
    for (const std::vector<ClockTime>& hour : kFaces.Load()) faces.insert(faces.end(), hour.begin(), hour.end());
    return faces;
}

ClockFace& ClockFace::Build(Node parent, std::string name, Vec2 at, std::string_view dial) {
    constexpr float kSize = 400, kPin = 64;
    const Node node =
        widgets::Picture(parent, std::move(name), fmt::format("dial_{}", dial), {at.x, at.y, kSize, kSize}).node();
    auto& face = node.Add<ClockFace>();
    // The hands share the dial's size and centre, so Show has nothing to set but their angles.
    face.hourHand_ = widgets::Picture(node, "HourHand", "hour_hand", {0, 0, kSize, kSize}).node();
    face.minuteHand_ = widgets::Picture(node, "MinuteHand", "minute_hand", {0, 0, kSize, kSize}).node();
    widgets::Picture(node, "Pin", "pin", {0, 0, kPin, kPin});
    return face;
}

void ClockFace::Show(ClockTime time) {
    shown = time;
    // Hands turn clockwise, and a positive angle turns the other way.
    hourHand_.SetAngle(-time.HourHandDegrees());
    // At 3:15 the hour hand is set to -97.5 degrees and the minute hand to -90.
    minuteHand_.SetAngle(-time.MinuteHandDegrees());
}

void Kanshijian_Control::OnStarted() {
    // The faces must be there before BeginGame, which draws from them.
    faces_ = LoadFaces();
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { audioSource->Stop(); });
    illustrateWin->SetMessage(kRules);
    SetScore();
    BeginGame();
}

void Kanshijian_Control::BeginGame() {
    // Hidden marks also tell the bot that a question is open.
    right.Hide();
    error.Hide();
    illustrateWin->node().Hide();
    question_ = Question::Draw(std::ssize(faces_), Random());
    for (int button = 0; button < kChoices; ++button) timeBtnList[button]->Show(faces_[question_.faces[button]]);
    showTime->text = AskedTime(faces_[question_.rightFace()].Name(), question_.afternoon);
    kit::Pulse(showTime->node());
}

void Kanshijian_Control::ChooseAnswer(int chooseIndex) {
    const bool isRight = chooseIndex == question_.rightButton;
    const Node mark = (isRight ? right : error).Show();
    // The one tick and the one cross are moved to the place of the picked button.
    mark.SetParent(pos[chooseIndex], Keep::Local).At(isRight ? kTickAt : kCrossAt);
    (isRight ? error : right).Hide();
    kit::PlayEffect(isRight ? "win" : "lose");
    isRight ? kit::Pulse(timeBtnList[chooseIndex]->node()) : kit::Wag(timeBtnList[chooseIndex]->node());
    // Answer returns false for a wrong pick at 0, so the display keeps "0" while the tally goes to
    // -1.
    if (tally_.Answer(isRight)) SetScore();
    // Read at the pick and captured by value, so another pick during the pause does not change
    // what this one leads to.
    const bool lost = tally_.lost();
    After(kNextQuestionSeconds, [this, lost] { lost ? play_.GameOver(kit::Outcome::Lost, "游戏结束") : BeginGame(); });
}

void Kanshijian_Control::SetScore() {
    scoreTex->text = std::to_string(tally_.score);
    play_.SetScore(tally_.score);
}

}  // namespace orvanta::clock_reading
