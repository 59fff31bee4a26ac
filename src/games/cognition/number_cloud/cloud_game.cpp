/*
 * Runs a climb over lines of numbered clouds, where landing on the next number scores and lifts
 * the avatar. The manager deals line i with the answer i + 1 and keeps two lines more than the
 * score, so that there is a next line to reach. Each frame the avatar moves the camera rig and
 * turns a tap into a lane move of its holder, while physics contacts make it bounce. A scoring
 * landing calls upCallBack, which adds the point, perhaps some time, and a new line. OnStarted has
 * to run first, since it wires that callback and starts the clock.
 */
#include "cloud_game.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/event_system.h"
#include "stereo/stereo_types.h"

namespace orvanta::number_cloud {
namespace {

constexpr float kDigitScale = 0.36f;
/// Lane moves, and a wrong cloud's shrinking.
constexpr float kMoveSeconds = 0.2f, kVanishSeconds = 1;
constexpr float kSquashSeconds = 0.15f, kStretchSeconds = 0.1f;
/// Between the avatar and its holder, whose height scale is at rest: 1.5 x 0.6.
constexpr float kAvatarAboveHolder = 0.9f;
/// Taps right of this, or this far above the camera, are not for the avatar.
constexpr float kTapRightEdge = 7, kTapAboveCamera = 4;
/// A background for each line, above it.
constexpr float kBackgroundAbove = 9.7f;
const Vec3 kHolderStart{0, -2.895f, 0};

void Cloud(Node cloud) {
    AddSprite(cloud, "cloud_0", -2);
    AddBoxTrigger(cloud.Child("CloudTrigger").At(0, 0.15f), {2.4f, 0.5f});
    cloud.Add<NumberCloudItem>();
}

}  // namespace

void NumberCloudItem::SetNum(int num, int answer) {
    num_ = num;
    node().Get<SpriteRenderer>().sprite = fmt::format("cloud_{}", Random().Range(0, kLooks));
    color_ = kColors[Random().Index(kColors)];
    right = num == answer;
    // digits() returns a list of its own, so destroying children does not disturb the loop.
    // Without this step a second number would be drawn over the first.
    for (Node digit : digits()) digit.Destroy();
    const std::string text = std::to_string(num);
    const std::vector<float> places = DigitPlaces(static_cast<int>(text.size()));
    // For 12 the 1 goes to -0.2 and the 2 to 0.2. Each digit is drawn at order 2, over its rim at
    // 1 and the cloud at -2.
    for (size_t i = 0; i < text.size(); ++i) {
        const Node digit = node().Child("Digit").At(places[i], 0).SetScale(kDigitScale);
        AddSprite(digit, fmt::format("digits/{}", text[i]), 2).color = color_;
        // A dark rim keeps a light colour plain on the white cloud.
        AddSprite(digit.Child("Rim"), fmt::format("rim_{}", text[i]), 1);
    }
}

std::vector<Node> NumberCloudItem::digits() const {
    std::vector<Node> found;
    for (Node child : node().children())
        if (child.name() == "Digit") found.push_back(child);
    return found;
}

void NumberCloudLine::Build(Node line) {
    auto& self = line.Add<NumberCloudLine>();
    for (int lane = -1; lane <= 1; ++lane) {
        const Node cloud = line.Child("Cloud").At(lane * kLaneX, 0);
        Cloud(cloud);
        self.cloudItems.emplace_back(cloud.Get<NumberCloudItem>());
    }
}

// A wrong cloud that was landed on is destroyed, so its entry may be empty by now. Index 0 to 2
// becomes lane -1 to 1, and without a right cloud the middle lane is returned.
int NumberCloudLine::rightLane() const {
    for (int lane = 0; lane < kLanes; ++lane)
        if (cloudItems[lane] && cloudItems[lane]->right) return lane - 1;
    return 0;
}

bool NumberCloudAvatarController::rising() const { return body().velocity.y > 0; }

void NumberCloudAvatarController::OnFrame() {
    FollowWithCamera();
    TakeTap();
}

void NumberCloudAvatarController::FollowWithCamera() {
    if (!QZController::ZERO) return;
    const Vec3 rig = QZController::ZERO.localPosition();
    QZController::ZERO.SetLocalPosition({0, RigHeight(node().position().y, rising(), rig.y), rig.z});
}

void NumberCloudAvatarController::TakeTap() {
    if (moveing_ || !Input().PointerDown() || !SteroController::CurrentCamera) return;
    const Vec2 screen = Input().pointer();
    // The rules button and its card are not the sky.
    if (EventSystem::IsOverGraphic(screen)) return;
    const Vec3 point = SteroController::CurrentCamera->ScreenToWorld(Vec3{screen, 0});
    const float cameraY = SteroController::CurrentCamera->node().position().y;
    if (point.x > kTapRightEdge || point.y - cameraY > kTapAboveCamera || explainPanel.active()) return;
    const float x = holder.localPosition().x;
    // The avatar's own x divides left from right. In an outer lane, at 3.4 or -3.4, a tap further
    // out does nothing.
    if (point.x < node().position().x) {
        if (x > -kLaneX) MoveLane(-kLaneX);
    } else if (x < kLaneX) {
        MoveLane(kLaneX);
    }
}

// The flag keeps further taps out until the tween ends; a second move begun halfway would start
// between two lanes and end off them.
void NumberCloudAvatarController::MoveLane(float by) {
    moveing_ = true;
    Tween(holder).MoveX(holder.localPosition().x + by, kMoveSeconds).With(Ease::OutExpo).OnComplete([this] {
        moveing_ = false;
    });
}

void NumberCloudAvatarController::OnTriggerEnter(const Contact& contact) {
    // Passing upward through a cloud does not count, so the avatar can rise past a line and land
    // on it from above.
    if (contact.name.find("Cloud") == std::string::npos || rising() || !contact.other) return;
    const Node cloud = contact.other.parent();
    auto* item = cloud ? cloud.TryGet<NumberCloudItem>() : nullptr;
    if (!item) return;
    if (!item->right) {
        _audioClips[1]->Play();
        // Switched off at once, because the cloud takes a second to shrink and could otherwise be
        // hit again. The avatar's body is left alone, so it falls on through.
        contact.otherCollider->SetEnabled(false);
        Tween(cloud).Scale(0, kVanishSeconds).With(Ease::OutExpo).OnComplete([cloud] { cloud.Destroy(); });
        return;
    }
    // A cloud scores once; later landings on it only bounce, without the sound.
    if (item->enble) {
        _audioClips[0]->Play();
        item->enble = false;
        if (upCallBack) upCallBack();
    }
    // Holds the body still during the squash; Bounce makes it dynamic again.
    body().type = BodyType::Static;
    const Vec3 at = node().position();
    // Brings the holder up under the avatar, so that the avatar keeps its place in the world: at
    // height 6 the holder goes to 5.1, and the local height 1.5 * 0.6 adds the 0.9 again.
    holder.SetPosition({at.x, at.y - kAvatarAboveHolder, holder.position().z});
    node().SetLocalPosition({0, kStartHeight, 0});
    Bounce(kCloudBounce);
}

// The solid floor carries this tag; the clouds are triggers and come in through OnTriggerEnter.
void NumberCloudAvatarController::OnCollisionEnter(const Contact& contact) {
    if (contact.tag == "Cloud") Bounce(kFloorBounce);
}

void NumberCloudAvatarController::Bounce(float speed) {
    // Leaving the grass reshapes the avatar's collider as the holder stretches, which the floor may report as a
    // second touch.
    if (bouncing_) return;
    bouncing_ = true;
    const float scaleX = holder.localScale().x;
    Tween(holder)
        .Scale(Vec3{scaleX, kSquashScaleY, 1}, kSquashSeconds)
        .With(Ease::OutCubic)
        .Call([this, speed] {
            body().type = BodyType::Dynamic;
            body().velocity = {0, speed};
        })
        .Scale(Vec3{scaleX, kRestScaleY, 1}, kStretchSeconds)
        .With(Ease::OutExpo)
        .Call([this] { bouncing_ = false; });
}

void NumberCloudGameManager::OnStarted() {
    music->volume = FrameActions::sound_music();
    resultAudio->volume = FrameActions::sound_sound();
    for (const Ref<AudioSource>& clip : avatar->_audioClips) clip->volume = FrameActions::sound_sound();
    // Comes before InitLevel, which starts the clock and sets the score through play_.
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { music->Stop(); });
    InitLevel();
    avatar->upCallBack = [this] { Scored(); };
}

void NumberCloudGameManager::InitLevel() {
    avatar->node().SetLocalPosition({0, NumberCloudAvatarController::kStartHeight, 0});
    avatar->holder.SetLocalPosition(kHolderStart);
    avatar->body().type = BodyType::Dynamic;
    avatar->body().Stop();
    _start = true;
    play_.RunClock(kStartSeconds, [this] { GameResult(false); });
    play_.SetScore(0);
    // Reset before the AddLevel calls, which take height and answer from it.
    index = 0;
    for (const Ref<NumberCloudLine>& line : cloudList_)
        if (line) line->node().Destroy();
    for (const Node background : bgList_) background.Destroy();
    cloudList_.clear();
    bgList_.clear();
    AddLevel();
    AddLevel();
}

void NumberCloudGameManager::AddLevel() {
    const int i = index;
    const Node line = Node::Instantiate(cloudItemClone, lines).At(0, kLinePitch * i).SetScale(1).Show();
    auto& clouds = line.Get<NumberCloudLine>();
    const LineNumbers numbers = DealLine(i, Random());
    for (int lane = 0; lane < kLanes; ++lane) clouds.cloudItems[lane]->SetNum(numbers[lane], kFirstAnswer + i);
    cloudList_.emplace_back(clouds);
    // Over the moving gratings the sky steps aside.
    if (SteroController::steroType == stereo_type::kOverBands) {
        backgrounds.Hide();
    } else {
        bgList_.push_back(
            Node::Instantiate(bgItemClone, backgrounds).At(0, kLinePitch * i + kBackgroundAbove).SetScale(1).Show());
    }
    ++index;
}

void NumberCloudGameManager::Scored() {
    play_.AddScore(1);
    // Read after the point is added, so the tenth landing sees 10 and brings ten seconds.
    if (const int seconds = SecondsForPoint(play_.score())) play_.AddToClock(seconds);
    AddLevel();
}

void NumberCloudGameManager::SetPauseStatus(bool isPause) {
    avatar->body().type = isPause ? BodyType::Static : BodyType::Dynamic;
}

void NumberCloudGameManager::GameResult(bool result) {
    _start = false;
    avatar->body().type = BodyType::Static;
    resultAudio->Play();
    Log::Info(fmt::format("Game Over:{}", result ? "True" : "False"));
    kit::Play::KeepBest(kBestKey, play_.score());
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
}

}  // namespace orvanta::number_cloud
