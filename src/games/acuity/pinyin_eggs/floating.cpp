/*
 * Sends eggs, shells and clocks across the screen in six lanes, three for each direction. Props
 * come from repeating timers and eggs from BornPrefabs::OnFrame, and both go through Born, which
 * makes nothing unless LaneFor finds a lane with room. An egg's letter is a node under another
 * parent, so Floating has to move, show, hide and destroy it along with the egg.
 */
#include "floating.h"

#include "engine/physics/collider_2d.h"
#include "shooter.h"
#include "syllables.h"

namespace orvanta::pinyin_eggs {
namespace {

constexpr float kLifeSeconds = 27, kBornX = 980;
/// Of the things that go right, and of those that go left; half a lane apart, so that their letters pass clear.
constexpr float kLanesRightwards[] = {330, 158, -14}, kLanesLeftwards[] = {244, 72, -100};
/// What a thing born must leave between it and the one before in its lane.
constexpr float kEntryRoom = 220;

}  // namespace

void Floating::OnFrame() {
    // Changes x alone; LaneFor relies on y staying exactly the lane's value.
    node().At(node().anchoredPosition() + Vec2{way * kSpeed * Time::delta(), 0});
    if (letter) letter.Show().At(node().anchoredPosition());
    if (!shooter->running()) node().Destroy();
}

void Floating::OnDisabled() {
    if (letter) letter.Hide();
}

void Floating::OnDestroyed() {
    if (letter) letter.Destroy();
}

void BornPrefabs::AddProps() {
    for (const auto& [seconds, kind] : {std::pair{8, Floating::Kind::Shell}, {4, Floating::Kind::Clock}})
        Every(seconds, seconds, [this, kind] {
            // A prop that finds no room isn't lost: it waits in the list, and OnFrame tries it
            // again.
            if (!Born(kind)) waiting_.push_back(kind);
        });
}

void BornPrefabs::OnFrame() {
    // Every 10 seconds the eggs come 0.3 seconds closer together, until the interval drops below
    // 1. This count goes on even when the shooter isn't running.
    if ((sinceShrinking_ += Time::delta()) >= 10 && interval_ >= 1) {
        sinceShrinking_ = 0;
        interval_ -= 0.3f;
    }
    if (!shooter->running()) return;
    // The predicate does the work: a prop that gets born leaves the list, and one without room
    // stays for the next frame.
    std::erase_if(waiting_, [this](Floating::Kind kind) { return Born(kind); });
    sinceOtherEgg_ += Time::delta();
    // An egg that finds no room comes at a later frame.
    if ((sinceAnswerEgg_ += Time::delta()) >= interval_) {
        // The time is kept when Born fails, so the next frame tries again. The egg with the answer
        // goes first, and the else allows one egg a frame at most.
        if (Born(Floating::Kind::Egg, shooter->answer())) sinceAnswerEgg_ = 0;
    } else if (sinceOtherEgg_ >= interval_) {
        const auto& level = kLevels[shooter->level() - 1];  // never its last syllable
        if (!Born(Floating::Kind::Egg, level[Random().Range(0, static_cast<int>(level.size()) - 1)])) return;
        sinceOtherEgg_ = 0;
        // Each egg drawn from the level's list sets the pace back to the slowest.
        interval_ = kLongestInterval;
    }
}

bool BornPrefabs::Born(Floating::Kind kind, std::string_view pinyin) {
    float way = Random().Chance(0.5f) ? 1 : -1;
    const std::string sprites[] = {fmt::format("egg_{}", Random().Range(0, 3)), "shell", "clock"};
    const int drawn = Random().Range(0, 3);
    std::optional<float> lane = LaneFor(way, drawn);
    // Tries the other direction when the drawn one is full. The assignment matters, as the
    // starting side and the movement below both use way.
    if (!lane) lane = LaneFor(way = -way, drawn);
    if (!lane) return false;
    // Starts on the side it moves away from: way 1 begins at x = -980.
    const widgets::Place place{-way * kBornX, *lane, 160, 198};
    const Node made = widgets::Picture(shooter->bornParent, "Floating", sprites[static_cast<int>(kind)], place).node();
    AddCircleTrigger(made, 76);
    auto& floating = made.Add<Floating>();
    // Shells and clocks are born without a syllable and so get no letter.
    if (!pinyin.empty()) {
        floating.letter = widgets::Group(letters, "Letter", {place.x, place.y, 0, 0});
        widgets::Label(floating.letter, "txt", "", {0, 0, 132, 84}, {.size = 72}).text = pinyin;
    }
    floating.kind = kind;
    floating.pinyin = pinyin;
    floating.way = way;
    floating.shooter = shooter;
    made.Destroy(kLifeSeconds);
    return true;
}

std::optional<float> BornPrefabs::LaneFor(float way, int drawn) const {
    const auto& lanes = way > 0 ? kLanesRightwards : kLanesLeftwards;
    const auto free = [this, way](float lane) {
        for (const Node made : shooter->bornParent.children()) {
            const Floating* other = made.TryGet<Floating>();
            if (!other || other->way != way || made.anchoredPosition().y != lane) continue;
            // The way covered since birth, for either direction. At x = -800 going right it is
            // 180, too little; at x = 700 going left it is 280, which leaves room.
            if ((made.anchoredPosition().x + way * kBornX) * way < kEntryRoom) return false;
        }
        return true;
    };
    // Tries each lane once, from the drawn one on: 2 is followed by 0 and 1.
    for (int next = 0; next < 3; ++next)
        if (free(lanes[(drawn + next) % 3])) return lanes[(drawn + next) % 3];
    return std::nullopt;
}

}  // namespace orvanta::pinyin_eggs
