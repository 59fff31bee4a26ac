#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/assets/asset.h"

namespace orvanta {

class Sprite;

/// What a curve can drive. Positions are local; an angle is the whole local turn, about that one axis.
enum class Animated { X, Y, Z, Scale, ScaleX, ScaleY, Angle, AngleX, AngleY, Alpha };

struct Keyframe {
    float seconds;
    float value;
};

/// One state of an `Animator`, and what it shows. It is as long as its longest track or its last event.
class Clip {
public:
    Clip(std::string name, Node target) : name_(std::move(name)), target_(target) {}

    /// The tracks that follow act on this object instead of the animator's.
    Clip& On(Node target);
    /// Pictures for the object's `SpriteRenderer` or `Image`.
    Clip& Frames(std::vector<Asset<Sprite>> sprites, float perSecond = 12);
    /// The pictures "<prefix>1" to "<prefix><count>".
    Clip& Frames(std::string_view prefix, int count, float perSecond = 12);
    /// Keys rise in time; the ease holds from each to the next.
    Clip& Curve(Animated property, std::vector<Keyframe> keys, Ease ease = Ease::InOutSine);
    Clip& Curve(std::function<void(float)> apply, std::vector<Keyframe> keys, Ease ease = Ease::InOutSine);
    /// Calls once in every pass, however long the frames are.
    Clip& At(float seconds, std::function<void()> call);
    /// At least that long.
    Clip& Lasts(float seconds);
    /// Without it, the last pose stays.
    Clip& Loop();
    /// The state that follows at the end.
    Clip& Then(std::string state);
    /// Plays faster by this number of the animator, which counts as 1 until it is set.
    Clip& SpeedFrom(std::string number);
    /// When another state takes over, or this one starts again.
    Clip& OnExit(std::function<void()> call);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

private:
    friend class Animator;
    struct Cue {
        float seconds;
        std::function<void()> call;
    };

    void Show(float seconds) const;

    std::string name_;
    Node target_;
    std::vector<std::function<void(float seconds)>> tracks_;
    /// In order of time.
    std::vector<Cue> cues_;
    float length_ = 0;
    bool loops_ = false;
    std::string next_, speedNumber_;
    std::function<void()> onExit_;
};

}  // namespace orvanta
