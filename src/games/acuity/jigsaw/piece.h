#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer_events.h"

namespace orvanta::jigsaw {

/// A part of a picture, which is dragged to its place and then stays there.
class Piece : public Component, public HoverHandler, public PressHandler {
public:
    /// Where it belongs, as an anchored position.
    Vec2 target;
    /// Shown while the pointer is over the piece.
    Node pictureFrame;
    Event<> onPlaced;

    bool placed() const { return placed_; }

private:
    void OnPointerEnter(const PointerEvent&) override { pictureFrame.SetActive(!placed_); }
    void OnPointerExit(const PointerEvent&) override { pictureFrame.Hide(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void Follow(Vec2 pointer);

    Vec2 pickedUpAt_;
    /// From the pointer to the piece's middle.
    Vec2 grip_;
    bool held_ = false;
    bool placed_ = false;
};

}  // namespace orvanta::jigsaw
