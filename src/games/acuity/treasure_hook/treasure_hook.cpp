/*
 * Lets the player lower a swinging hook to haul up buried treasures, level by level, against a
 * clock. Rows of the level file become `Buried` entries, which `ReadLevel` and `CheckLevels` hold
 * to the rules of reach, number and worth; `Scene` builds the nodes that `GameManage` works with,
 * and `BeginLevel` buries one row. The hook then swings until a tap, goes down until it meets a
 * treasure or the rope ends, and winds back, and only at the top does the catch count. Meeting the
 * target stops the frames until the next level is asked for.
 */
#include "treasure_hook.h"

#include "engine/physics/physics_2d.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/gratings.h"
#include "games/kit/level_file.h"
#include "treatment/scene_manager.h"

namespace orvanta::treasure_hook {
namespace {

constexpr int kLastLevel = 10;
constexpr float kLaterLevelSeconds = 60, kWidestAngle = 60, kSwingSpeed = 60;
/// In rope lengths, and in those per second.
constexpr float kLongest = 17, kLowerSpeed = 2, kWindSpeed = 3;
constexpr float kWorldUnitsPerLength = 0.7f;
const Vec2 kWinch{0, 3.6f};

struct Kind {
    std::string_view name;
    const char* sprite;
    float scale;
    int points;
};

// `Buried::kind` is an index into this table, and `Bury` knows the bomb by the name "boom". The
// names are also the words that a level file uses.
constexpr Kind kKinds[] = {{"Rock", "rock", 0.55f, 5},      {"SmallGold", "gold", 0.36f, 20},
                           {"Gold", "gold", 0.55f, 40},     {"BigGold", "gold", 0.8f, 80},
                           {"Mouse", "mouse", 0.6f, -1000}, {"Diamond", "diamond", 0.42f, 200},
                           {"boom", "bomb", 0.5f, 0}};

constexpr auto kKindNames = [] {
    std::array<std::string_view, std::size(kKinds)> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = kKinds[i].name;
    return names;
}();

/// The hook's reach at rest, in rope lengths, and the radii of its trigger, of a treasure's and of its halo at scale 1.
constexpr float kRestLength = 1, kHookRadius = 0.2f, kTreasureRadius = 0.8f, kHaloRadius = 1.3f;

// Must agree with where `SetLength` hangs the hook on the turned arm. At angle 0 and length 10 the
// place is 7 units straight below the winch, at y = 3.6 - 7 = -3.4.
Vec2 PlaceOf(const Buried& buried) {
    return kWinch + Heading(buried.angle - 90) * buried.length * kWorldUnitsPerLength;
}

}  // namespace

std::vector<Buried> ReadLevel(kit::LevelRow& row) {
    std::vector<Buried> level;
    // Within the arm's swing and the rope's reach, and clear of the winch; few enough that a child can aim at each.
    constexpr float kShortest = 2;
    constexpr size_t kMostTreasures = 18;
    do {
        // Tested before adding, so an eighteenth treasure is accepted and a nineteenth refused.
        if (level.size() == kMostTreasures)
            row.Fail(fmt::format("a level buries at most {} treasures", kMostTreasures));
        // Braces read the fields from the left.
        const Buried& buried = level.emplace_back(
            Buried{row.OneOf(kKindNames), row.Float(-kWidestAngle, kWidestAngle), row.Float(kShortest, kLongest)});
        // Within the swing, the hook passes nearest straight between the winch and the treasure.
        const float apart = (buried.length - kRestLength) * kWorldUnitsPerLength;
        // At length 2 the centres are 0.7 apart: a small gold needs 0.2 + 0.8 * 0.36 = 0.488 and
        // passes, a big one needs 0.84 and fails.
        if (apart < kHookRadius + kTreasureRadius * kKinds[buried.kind].scale)
            row.Fail("a treasure touches the hook at rest");
        // Halo and all on the view, at either shape of screen.
        const Vec2 at = PlaceOf(buried);
        const float halo = kHaloRadius * kKinds[buried.kind].scale;
        // The top needs no test: within 60 degrees of straight down and at least 2 lengths away, a
        // treasure lies 0.7 or more below the winch.
        if (std::abs(at.x) + halo > kit::kOwnCameraHalfView.x || at.y - halo < -kit::kOwnCameraHalfView.y)
            row.Fail("a treasure lies off the view");
    } while (row.Take(','));
    return level;
}

void CheckLevels(std::string_view file, const std::vector<std::vector<Buried>>& levels) {
    for (size_t index = 0; index < levels.size(); ++index) {
        int worth = 0;
        // A mouse adds nothing rather than taking 1000 off, since no level requires catching it.
        // The target runs from 120 at index 0 to 300 at index 9, in the steps that `BtnNext` adds
        // to `levelScore_`.
        for (const Buried& buried : levels[index]) worth += std::max(0, kKinds[buried.kind].points);
        const int target = kFirstTarget + static_cast<int>(index) * kTargetStep;
        if (worth < target)
            kit::FailLevel(file, static_cast<ptrdiff_t>(index),
                           fmt::format("its treasures are worth {}, less than its target of {}", worth, target));
    }
}

namespace {

/// A row for each level, to the last.
const kit::LevelFile<std::vector<Buried>> kLevels("sjcj_zhuabao", "levels/treasures", ReadLevel,
                                                  kit::LevelRows::Exactly(kLastLevel), CheckLevels);

void Bury(Node parent, const Buried& buried) {
    const Kind& kind = kKinds[buried.kind];
    const Node object = parent.Child(std::string(kind.name)).SetScale(kind.scale);
    object.At(PlaceOf(buried));
    // Dividing by the picture's own size makes the halo 2.6 across before the kind's scale, which
    // it inherits from its parent.
    AddSprite(object.Child("Halo").SetScale(2 * kHaloRadius / Asset<Sprite>("ui/circle")->size().x), "ui/circle", 1)
        .color = palette::kSand;
    AddSprite(object, kind.sprite, 2);
    // The trigger sits on the node that bears the `Treasure`, because `Grab` looks for one on the
    // very node that the hook meets.
    AddCircleTrigger(object, kTreasureRadius);
    auto& treasure = object.Add<Treasure>();
    treasure.points = kind.points;
    treasure.bomb = kind.name == "boom";
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/island");
    kit::SJCI_BG::Add(root, camera);
    // `OnStarted` and the methods it calls use the nodes and the label assigned below, so each
    // must be set before the game starts.
    auto& game = root.Add<GameManage>();
    AddSprite(root.Child("Surface").At(kWinch - Vec2{0, 0.3f}), "surface");
    game.treasures = root.Child("Treasures");
    game.arm = root.Child("Arm").At(kWinch);
    AddSprite(game.rope = game.arm.Child("Rope"), "rope", 3);
    AddSprite(game.hook = game.arm.Child("Hook"), "hook", 4);
    AddCircleTrigger(game.hook, kHookRadius).onTriggerEnter.Add([&game](const Contact& contact) {
        game.Grab(contact.other);
    });

    game.bombButton = widgets::IconButton(
                          kit::OwnCanvas(root, camera), "Bomb", "emoji/bomb",
                          {-40, 110, 170, 170, anchor::kBottomRight}, [&game] { game.UseBomb(); }, palette::kOrange)
                          .node();
    const Node badge = widgets::Picture(game.bombButton, "Badge", "ui/circle", {64, 64, 70, 70}, palette::kRed).node();
    game.txtBoomNum = widgets::Label(badge, "Count", "", {0, 0, 64, 64}, {.color = palette::kWhite});
}

const RegisterScene kScene("sjcj_zhuabao", Scene);

}  // namespace

void GameManage::OnStarted() {
    play_.BeginOnOwnCamera(node());
    SetLength(kRestLength);
    SetBombs(1);
    BeginLevel();
}

void GameManage::BeginLevel() {
    play_.SetTarget(levelScore_);
    treasures.DestroyChildren();
    const auto levels = kLevels.Load();
    for (const Buried& buried : levels.at(level_ - 1)) Bury(treasures, buried);

    const Node canvas = bombButton.parent();
    // The badge of the level before makes way for the new one, which takes the same name.
    canvas.Find("Level").Destroy();
    const Node badge =
        widgets::Picture(canvas, "Level", "ui/gold_star", {40, 110, 150, 150, anchor::kBottomLeft}).node();
    widgets::Label(widgets::PopsUp(badge), "Number", ToText(level_), {0, -6, 90, 70}, {.size = 52});
}

void GameManage::OnFrame() {
    // Tested ahead of the clock's step, so a catch that meets the target in the very frame that
    // uses up the time still wins: `CompleteLevel` stops the frames before this test comes round
    // again.
    if (times_ <= 0) return GameOver(kit::Outcome::Lost);
    switch (state_) {
        case State::Rock: Swing(); break;
        case State::Stretch: Lower(); break;
        case State::Shorten: WindBack(); break;
    }
    times_ -= Time::delta();
    play_.Show(kit::Slot::Time, ToText(static_cast<int>(times_)));
    if (play_.score() >= levelScore_) CompleteLevel();
}

void GameManage::Swing() {
    // The way is set from the side, not flipped: if a short frame leaves the angle still beyond 60
    // degrees, the arm keeps turning inwards. A sweep takes 120 / 60 = 2 seconds.
    if (std::abs(angle_) >= kWidestAngle) swingWay_ = angle_ > 0 ? -1 : 1;
    arm.SetAngle(angle_ += swingWay_ * kSwingSpeed * Time::delta());
    // A tap on the bomb's button must not lower the hook as well.
    const bool tapped = Input().PointerDown() && !ContainsScreenPoint(bombButton, Input().pointer());
    if (!tapped && !Input().KeyDown(Key::S)) return;
    state_ = State::Stretch;
    kit::PlayEffect("sfx/slide");
}

void GameManage::Lower() {
    // The way down from 1 to 17 lengths takes 16 / 2 = 8 seconds, and the way back 16 / 3, about
    // 5.3.
    if (length_ >= kLongest)
        state_ = State::Shorten;
    else
        SetLength(length_ + kLowerSpeed * Time::delta());
}

void GameManage::WindBack() {
    if (length_ > kRestLength) {
        SetLength(length_ - kWindSpeed * Time::delta());
        if (Input().KeyDown(Key::W) || Input().KeyDown(Key::Up)) UseBomb();
        return;
    }
    // The last step may overshoot, say from 1.02 to 0.97, so the length is put back to rest
    // exactly.
    SetLength(kRestLength);
    state_ = State::Rock;
    if (held_) Collect();
}

void GameManage::Grab(Node object) {
    // Only a hook on its way down catches. The state changes at once below, so a second touch,
    // even in the same frame, cannot replace what is held.
    if (state_ != State::Stretch || !object.TryGet<Treasure>()) return;
    held_ = object.SetParent(hook).At(0, -0.5f);
    state_ = State::Shorten;
    kit::PlayEffect("sfx/hit");
}

void GameManage::Collect() {
    // This refers into the held node, which is therefore destroyed last.
    const auto& treasure = held_.Get<Treasure>();
    if (treasure.bomb) SetBombs(boomNum_ + 1);
    if (treasure.points != 0) kit::ShowPoints(hook, fmt::format("{:+}", treasure.points));
    kit::PlayEffect(treasure.points < 0 ? "sfx/wrong" : "sfx/coin");
    play_.AddScore(treasure.points);
    std::exchange(held_, {}).Destroy();
}

void GameManage::UseBomb() {
    // A press with nothing on the hook costs no bomb.
    if (!held_ || boomNum_ == 0) return;
    SetBombs(boomNum_ - 1);
    // Hung on the game's own node, the blast outlives the treasure whose place it takes.
    const Node blast = node().Child("Blast").SetPosition(held_.position());
    AddSprite(blast, "emoji/collision", 5);
    Tween(blast).Scale(2, 0.4f).And().Fade(0, 0.4f).OnComplete([blast] { blast.Destroy(); });
    kit::PlayEffect("sfx/explode");
    std::exchange(held_, {}).Destroy();
}

void GameManage::CompleteLevel() {
    SetEnabled(false);
    // Added to the total before it is cleared; the next level must begin at 0, as its target
    // counts that level's points alone.
    grossScore_ += play_.score();
    play_.SetScore(0);
    play_.Record(grossScore_);
    if (level_ == kLastLevel) return GameOver(kit::Outcome::Won);
    play_.LevelWon([this] { BtnNext(); }, "下一关", "恭喜闯关成功！");
}

void GameManage::BtnNext() {
    // `BeginLevel` reads the level and its target, so both move on first, and the frames resume
    // last.
    ++level_;
    levelScore_ += kTargetStep;
    times_ = kLaterLevelSeconds;
    BeginLevel();
    SetEnabled(true);
}

void GameManage::SetLength(float length) {
    length_ = length;
    // The hook is the rope's sibling, not its child, so stretching the rope leaves its shape alone
    // but it has to be moved separately. At length 17 it hangs 11.9 units below the winch.
    rope.SetScale(Vec2{1, length * kWorldUnitsPerLength});
    hook.At(0, -length * kWorldUnitsPerLength);
}

void GameManage::SetBombs(int count) { txtBoomNum->text = ToText(boomNum_ = count); }

void GameManage::GameOver(kit::Outcome outcome) {
    // Without this, `OnFrame` would find the time used up and end the game again at the next
    // frame.
    SetEnabled(false);
    play_.GameOver(outcome, "游戏结束");
}

}  // namespace orvanta::treasure_hook
