#include "floating.h"

#include "engine/physics/collider_2d.h"
#include "shooter.h"
#include "syllables.h"

namespace orvanta::pinyin_eggs {
namespace {

constexpr float kLifeSeconds = 27, kBornX = 980;
constexpr float kLanes[] = {320, 110, -100};

}  // namespace

void Floating::OnFrame() {
    node().At(node().anchoredPosition() + Vec2{way * kSpeed * Time::delta(), 0});
    if (!shooter->running()) node().Destroy();
}

void BornPrefabs::AddProps() {
    Every(8, 8, [this] { Born(Floating::Kind::Shell); });
    Every(4, 4, [this] { Born(Floating::Kind::Clock); });
}

void BornPrefabs::OnFrame() {
    if ((sinceShrinking_ += Time::delta()) >= 10 && interval_ >= 1) {
        sinceShrinking_ = 0;
        interval_ -= 0.3f;
    }
    if (!shooter->running()) return;
    sinceOtherEgg_ += Time::delta();
    if ((sinceAnswerEgg_ += Time::delta()) >= interval_) {
        sinceAnswerEgg_ = 0;
        Born(Floating::Kind::Egg, shooter->answer());
    } else if (sinceOtherEgg_ >= interval_) {
        sinceOtherEgg_ = 0;
        interval_ = kLongestInterval;
        const auto& level = kLevels[shooter->level() - 1];
        Born(Floating::Kind::Egg, level[Random().Range(0, static_cast<int>(level.size()) - 1)]);  // never the last
    }
}

void BornPrefabs::Born(Floating::Kind kind, std::string_view pinyin) {
    const float way = Random().Chance(0.5f) ? 1 : -1;
    const std::string sprites[] = {fmt::format("egg_{}", Random().Range(0, 3)), "shell", "clock"};
    const widgets::Place place{-way * kBornX, Random().Pick(kLanes), 160, 198};
    const Node made = widgets::Picture(shooter->bornParent, "Floating", sprites[static_cast<int>(kind)], place).node();
    widgets::Label(made, "txt", "", {0, 0, 132, 110}, {.size = 76}).text = pinyin;
    AddCircleTrigger(made, 76);
    auto& floating = made.Add<Floating>();
    floating.kind = kind;
    floating.pinyin = pinyin;
    floating.way = way;
    floating.shooter = shooter;
    made.Destroy(kLifeSeconds);
}

}  // namespace orvanta::pinyin_eggs
