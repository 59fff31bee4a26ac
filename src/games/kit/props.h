#pragma once

// Small components that any template may carry.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace orvanta::kit {

/// Plays one of a list of sounds on its object's audio source.
class SoundPlayer : public Component {
public:
    std::vector<Asset<AudioClip>> Sound;

    void SoundPlay(int Sound_Number);
};

/// A press on its object loads another scene.
class SceneChanger : public Component, public PressHandler {
public:
    std::string SceneName;

private:
    void OnPointerDown(const PointerEvent&) override;
};

/// A curtain: its object's image clears to fade the scene in, as it does at the start, and thickens to fade it out.
class Fade : public Component {
public:
    float Fade_Time = 2;
    /// The opacity of the closed curtain.
    float Fade_Max = 1;
    bool FadeIn_ing = true, FadeOut_ing = false;

    void FadeIn() { FadeIn_ing = true; }
    void FadeOut() { FadeOut_ing = true; }

private:
    void OnFrame() override;

    float time_ = 0;
};

/// On an object of the topmost canvas: the keys A and S each replace the cursor by a picture.
class MouseChange : public Component {
public:
    Asset<Sprite> cursorTexture1, cursorTexture2;
    /// The picture's pixel that lies on the pointer, from its top left.
    Vec2 hotSpot{500, 500};

private:
    void OnFrame() override;
    void ShowCursor(const Asset<Sprite>& picture);
};

/// Holds its object at a corner, an edge or the middle of its parent.
class Gui_Layout : public Component {
public:
    // clang-format off
    enum class positionType {
        TopLeft, TopMiddle, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, BottomMiddle, BottomRight
    };
    // clang-format on

    positionType _positionType = positionType::Middle;
    float margin_x = 0, margin_y = 0;

    void PositionSetting();

private:
    void OnCreated() override { PositionSetting(); }
};

/// A figure on a canvas that walks to and fro between the triggers "LeftSideCollider" and "RightSideCollider".
class Enemy_frog : public Component, public ContactListener {
public:
    float speed = 0;
    bool move_right = true;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace orvanta::kit
