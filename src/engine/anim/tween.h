#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orvanta {

// clang-format off
enum class Ease {
    Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutQuart,
    InExpo, OutExpo, InOutExpo, OutCirc, InBack, OutBack, InOutBack, OutElastic, OutBounce, InOutBounce
};
// clang-format on

/// Progress 0..1 along an ease.
float Eased(Ease ease, float t);

/// A component whose colour a tween can change: a sprite, a UI graphic, a canvas group.
class Tintable {
public:
    virtual Color tint() const = 0;
    virtual void SetTint(Color color) = 0;

protected:
    ~Tintable() = default;
};

/// A sequence of changes to an object, running from the moment it is made. It ends with that object.
///
///     Tween(card).Scale(1.2f, 0.1f).Scale(1, 0.2f).With(Ease::OutBack).And().Fade(0, 0.2f).Call(done);
///
/// Steps follow each other, except after `And`. Each starts from the value that it finds when its turn comes, and
/// eases with `Ease::OutQuad` unless told otherwise. A copy is a handle to the same tween, and a routine can await it.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Node target);

    /// World position.
    Tween Move(Vec3 to, float seconds) const;
    Tween Move(Vec2 to, float seconds) const;
    /// Anchored position, which for an object of the world is its local position.
    Tween MoveTo(Vec2 to, float seconds) const;
    Tween MoveX(float to, float seconds) const;
    Tween MoveY(float to, float seconds) const;
    Tween MoveLocal(Vec3 to, float seconds) const;
    /// By an offset in its parent's space (canvas units for a UI object), from where the step finds it.
    Tween MoveBy(Vec3 offset, float seconds) const;
    Tween MoveBy(Vec2 offset, float seconds) const { return MoveBy(Vec3{offset, 0}, seconds); }
    /// Along straight lines from where the step finds it through `points`, in its parent's space, at an even speed.
    Tween Path(std::vector<Vec3> points, float seconds) const;
    Tween Scale(Vec3 to, float seconds) const;
    Tween Scale(float to, float seconds) const { return Scale(Vec3{to}, seconds); }
    /// To a local rotation, the short way round.
    Tween Rotate(Vec3 toDegrees, float seconds) const;
    /// By any angles, whole turns included.
    Tween RotateBy(Vec3 degrees, float seconds) const;
    Tween Size(Vec2 to, float seconds) const;
    /// The colour or opacity of the object's first `Tintable` component.
    Tween Tint(Color to, float seconds) const;
    Tween Fade(float alpha, float seconds) const;
    /// Any number: `apply` gets each value.
    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;
    Tween Delay(float seconds) const;
    Tween Call(std::function<void()> call) const;

    /// The next step starts together with the last one.
    Tween And() const;
    /// The ease of the last step.
    Tween With(Ease ease) const;
    /// Called after every change, as for keeping a stereo object's eye copies in step.
    Tween OnUpdate(std::function<void()> call) const;
    /// Called at the tween's first frame, before its first change.
    Tween OnStart(std::function<void()> call) const;
    /// Called when the last pass ends; not when the tween is killed.
    Tween OnComplete(std::function<void()> call) const;
    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    /// Goes on at time scale 0.
    Tween Unscaled() const;

    bool running() const;
    void Kill() const;
    /// Jumps to the end of the present pass and ends there, making its calls.
    void Complete() const;
    static void KillAll(Node target);

    Wait operator co_await() const;

    /// Advances all tweens; the world calls it once a frame.
    static void AdvanceAll();

private:
    struct State;
    Tween AddStep(float seconds, std::function<std::function<void(float)>(Node)> begin) const;
    template <class Get, class Set, class T>
    Tween Change(Get get, Set set, T to, float seconds) const;

    std::shared_ptr<State> state_;
};

}  // namespace orvanta
