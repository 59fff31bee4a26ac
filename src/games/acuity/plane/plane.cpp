/*
 * Flies an aircraft that stays at one x while gates and clouds drift left past it. After the
 * countdown, two endless routines make the gates and the clouds, and taps set the aircraft's
 * upward speed against its fall. Contacts are told apart by node name: "Wall" ends the game,
 * "Door" scores and "DestroyBox" removes a gate, so these names are part of the rules. Body2D's
 * simulated flag holds the aircraft still, and deaf to taps, during the countdown and after a
 * restart.
 */
#include "plane.h"

#include "engine/physics/physics_2d.h"
#include "games/kit/feedback.h"
#include "games/kit/gratings.h"
#include "treatment/scene_manager.h"

namespace orvanta::plane {
namespace {

constexpr int kCountdownSeconds = 5, kPoints = 50;
constexpr float kJumpSpeed = 5, kDoorHeight = 4, kEdgeY = 5, kCloudSeconds = 10;
const Vec2 kWallBornPoint{11, -1.5f}, kWallSize{1.5f, 11};
constexpr const char* kClouds[] = {"emoji/cloud", "emoji/sun-behind-cloud"};

void Gate(Node gate) {
    gate.Add<Drifting>();
    for (const float side : {-1.f, 1.f}) {
        // Centres lie (4 + 11) / 2 = 7.5 from the middle, and half a wall is 5.5, so the inner
        // ends are at 2 and -2 and leave a gap of kDoorHeight. The angle is 0 below and 180 above,
        // which turns the upper wall upside down.
        const Node wall = gate.Child("Wall").At(0, side * (kDoorHeight + kWallSize.y) / 2).SetAngle(90 + 90 * side);
        AddSprite(wall, "wall");
        AddBoxTrigger(wall, kWallSize);
    }
    const Node door = gate.Child("Door");
    AddSprite(door.Child("Star"), "emoji/star");
    // Fills the whole gap, so the aircraft cannot pass without touching it. The same trigger
    // removes the gate once it has drifted to the box at the far left.
    AddBoxTrigger(door, {0.2f, kDoorHeight}).onTriggerEnter.Add([gate](const Contact& contact) {
        if (contact.name == "DestroyBox") gate.Destroy();
    });
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/race");
    kit::Gratings::Add(root, camera);
    for (const float side : {-1.f, 1.f}) {
        // Named like a gate's wall, so that touching the ground or the upper edge ends the game by
        // the same rule.
        const Node edge = root.Child("Wall").At(0, side * kEdgeY).SetAngle(90 + 90 * side);
        AddSprite(edge.Child("Picture").SetScale(Vec2{1.4f, 1}), side > 0 ? "edge_clouds" : "edge_grass", 1);
        AddBoxTrigger(edge, {20, 0.1f});
    }
    AddBoxTrigger(root.Child("DestroyBox").At(-14, 0), {1, 20});

    const Node aircraft = root.Child("Aircraft").At(-5, 1.5f);
    AddSprite(aircraft.Child("Picture"), "helicopter", 2);
    AddCircleCollider(aircraft, 0.45f);
    // Keeps the aircraft from falling during the countdown; BeforStart switches it on.
    AddBody2D(aircraft, 0.8f).simulated = false;
    auto& flight = aircraft.Add<Flight>();
    flight.wall = Template("Gate", Gate);

    const Node disc =
        widgets::Picture(kit::OwnCanvas(root, camera), "Countdown", "ui/circle", {0, 0, 300, 300}, palette::kOrange)
            .node();
    flight.countdown = widgets::Label(disc, "Seconds", "", {0, 0, 260, 260}, {.size = 170, .color = palette::kWhite});
}

const RegisterScene kScene("sjcj_zhishengjifeiya", Scene);

}  // namespace

void Flight::OnStarted() {
    kit::BeginStimulation();
    // Kept for Restart, which puts the aircraft back here.
    bornPoint_ = node().anchoredPosition();
    Start(BeforStart());
}

Routine Flight::BeforStart() {
    const Node disc = countdown->node().parent();
    for (int seconds = kCountdownSeconds; seconds > 0; --seconds) {
        countdown->text = ToText(seconds);
        kit::Pulse(disc);
        kit::PlayEffect("sfx/beep");
        co_await Seconds(1);
    }
    disc.Hide();
    node().Get<Body2D>().simulated = true;
    Start(CreatWall());
    Start(CreatCloud());
}

void Flight::OnFrame() {
    auto& body = node().Get<Body2D>();
    if (pressPending_) {
        pressPending_ = !Input().PointerUp();
    } else if (Input().PointerDown() && body.simulated) {
        // Replaces the speed instead of adding to it, so a tap lifts equally out of a slow or a
        // fast fall, and quick taps do not add up.
        body.velocity = {0, kJumpSpeed};
        kit::PlayEffect("sfx/whoosh");
    }
    // Tilts with the climb: 15 degrees right after a tap, and nose down in a fall.
    node().Find("Picture").SetAngle(body.velocity.y * 3);
}

Routine Flight::CreatWall() {
    for (float speed = 2.1f;; speed += 0.1f) {
        const Node made = Node::Instantiate(wall, node().parent());
        // Gate centres fall between -2.5 and 2.5; with 2 units of gap to either side, the opening
        // stays within the edges at 5 and -5.
        made.At(kWallBornPoint + Vec2{0, Random().Range(-1.f, 4.f)}).Get<Drifting>().speed = speed;
        // Faster gates follow sooner. At the first speed, 2.1, the wait is about 2.7 to 5.7 s;
        // from about 5.5 on it stays at the floor of 2 s.
        co_await Seconds(std::max(Random().Range(5.f, 8.f) - 1.1f * speed, 2.f));
    }
}

Routine Flight::CreatCloud() {
    while (true) {
        co_await Seconds(Random().Range(4.f, 6.f));
        const Node cloud = node().parent().Child("Cloud").At(kWallBornPoint + Vec2{0, Random().Range(2.f, 5.f)});
        AddSprite(cloud, Random().Pick(kClouds), -1);
        cloud.Add<Drifting>().speed = 2.3f;  // across the view in its lifetime
        // A cloud has no trigger for the DestroyBox to meet, so it needs a time limit: 10 s at 2.3
        // take it from x = 11 to -12.
        cloud.Destroy(kCloudSeconds);
    }
}

void Flight::OnTriggerEnter(const Contact& contact) {
    if (contact.name == "Wall") GameOver();
    if (contact.name != "Door") return;
    score_.Add(kPoints);
    contact.other.Find("Star").Hide();
    kit::PlayEffect("sfx/coin");
    kit::ShowPoints(node(), fmt::format("+{}", kPoints));
}

void Flight::GameOver() {
    Camera::Main()->node().Get<AudioSource>().Stop();
    FrameActions::OpenGameoverPanel(Outcome::Lost);
}

// CreatWall and CreatCloud are not started again, because they never return; a second pair would
// double the gates and clouds. The gates' speed therefore goes on rising from where it was.
void Flight::Restart() {
    Time::scale = 1;
    score_ = kit::Score();
    score_.Show();
    FrameActions::CloseGameoverPanel();
    QZController::StartTime();
    Camera::Main()->node().Get<AudioSource>().Play();
    node().At(bornPoint_);
    Start(PowerPlane());
}

Routine Flight::PowerPlane() {
    auto& body = node().Get<Body2D>();
    body.Stop();
    body.simulated = false;
    co_await Seconds(2);
    body.simulated = true;
}

}  // namespace orvanta::plane
