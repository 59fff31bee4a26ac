#include "games/kit/bot.h"

#include "billiards.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "stereo/stereo_controller.h"

namespace orvanta::billiards {
namespace {

/// The pockets' middles, a little inside the openings, where a ball aimed at them drops.
constexpr std::array<Vec2, 6> kPockets{
    {{-6.3f, -12.5f}, {6.3f, -12.5f}, {-6.3f, 12.5f}, {6.3f, 12.5f}, {-6.6f, 0}, {6.6f, 0}}};
/// The widest cut that the bot tries, as the cosine between the cue's way and the ball's.
constexpr float kWidestCut = 0.45f;
constexpr float kAimedWithin = 0.3f;

struct Shot {
    float degrees;
    Vec3 ghost;
    float quality;
};

/// The straight pot of some ball into some pocket that the cue ball reaches first and cuts least.
std::optional<Shot> BestShot(Vec3 cue, const std::vector<Vec3>& balls) {
    std::optional<Shot> best;
    for (int i = 0; i < static_cast<int>(balls.size()); ++i)
        for (const Vec2& pocket : kPockets) {
            const Vec2 ball{balls[i].x, balls[i].z};
            const Vec2 toPocket = glm::normalize(pocket - ball);
            const Vec2 ghost = ball - toPocket * (2 * ConstOfGame::kBallRadius);
            const Vec2 way = ghost - Vec2{cue.x, cue.z};
            if (glm::length(way) < 0.5f) continue;
            const float cut = glm::dot(glm::normalize(way), toPocket);
            if (cut < kWidestCut) continue;
            const float degrees = AngleTowards(cue, {ghost.x, cue.y, ghost.y});
            const auto target = TargetAlong(cue, degrees, balls);
            if (!target || target->index != i) continue;
            const float quality = cut / (1 + 0.05f * (glm::length(way) + glm::distance(ball, pocket)));
            if (!best || quality > best->quality)
                best = Shot{degrees, {ghost.x, ConstOfGame::kBedY - ConstOfGame::kBallRadius, ghost.y}, quality};
        }
    return best;
}

std::optional<kit::BotMove> NextMove() {
    const GameLayer* layer = GameLayer::Ins;
    const TableUIManager* ui = TableUIManager::Ins;
    if (!layer || !ui || !SteroController::CurrentCamera) return std::nullopt;
    const Logic& logic = *layer->logic;
    if (!GameLayer::TOTAL_FLAG || !logic.isMeCanHit || GameLayer::isStartAction || ui->play().over())
        return std::nullopt;
    const Vec3 cue = layer->cueBall.position();
    std::vector<Vec3> balls;
    for (size_t i = 1; i < GameLayer::BallGroup_TOTAL.size(); ++i)
        balls.push_back(GameLayer::BallGroup_TOTAL[i].position());
    if (balls.empty()) return std::nullopt;
    // Without a clean pot, a firm shot at the nearest ball still spreads the rack.
    Shot shot{0, {}, 0};
    if (const auto best = BestShot(cue, balls)) {
        shot = *best;
    } else {
        const auto nearest = std::min_element(balls.begin(), balls.end(), [cue](Vec3 a, Vec3 b) {
            return glm::distance(a, cue) < glm::distance(b, cue);
        });
        shot = Shot{AngleTowards(cue, *nearest), {nearest->x, 0.5f, nearest->z}, 0};
    }
    // A firmer stroke for a longer way, set by a press on the power bar's track, once a shot.
    static bool powerSet = false;
    const Slider& slider = *layer->powerBar->slider;
    const float wanted = std::clamp(0.35f + 0.03f * glm::distance(cue, shot.ghost), 0.4f, 1.f);
    if (!powerSet && std::abs(slider.value - wanted) > 0.05f) {
        powerSet = true;
        const Rect track = ScreenRect(slider.node().Find("Track"));
        const float share = (wanted - slider.minValue) / (slider.maxValue - slider.minValue);
        return kit::BotMove::Tap({track.center().x, track.min.y + share * track.size.y});
    }
    static int tries = 0;
    const float off = std::remainder(shot.degrees - GameLayer::totalRotation, 360.f);
    if (std::abs(off) <= kAimedWithin) {
        tries = 0;
        powerSet = false;
        return kit::BotMove::Tap(layer->playBtn);
    }
    // A point of the bed on the cue's way, short of the target and clear of the buttons: the pointer aims through
    // it. Where none serves, a turn button is held.
    const Camera& camera = *SteroController::CurrentCamera;
    const float reach = 0.8f * glm::distance(cue, shot.ghost);
    constexpr std::array<float, 6> kAlong{3, 2, 4, 1.4f, 5, 6};
    while (tries < static_cast<int>(kAlong.size())) {
        const float along = kAlong[tries++];
        if (along > reach) continue;
        const Vec3 through = cue + ShotDirection(shot.degrees) * along;
        const Vec2 screen(camera.WorldToScreen({through.x, ConstOfGame::kBedY - ConstOfGame::kBallRadius, through.z}));
        if (!EventSystem::IsOverGraphic(screen)) return kit::BotMove::Tap(screen);
    }
    tries = 0;
    const Node button = layer->node().Find(off < 0 ? "Canvas/Left" : "Canvas/Right");
    return kit::BotMove::Hold(kit::BotMove::Tap(button).from, std::abs(off) / ConstOfGame::rotationStep / 60);
    return kit::BotMove::Tap(layer->playBtn);
}

const kit::RegisterBot kBot("billiards", NextMove);

}  // namespace
}  // namespace orvanta::billiards
