#pragma once

#include "games/kit/drag_to_slot.h"

namespace orvanta::jigsaw {

/// A part of a picture, which is dragged to its place and then stays there.
class Piece : public kit::DragToSlot, public HoverHandler {
public:
    /// Shown while the pointer is over the piece.
    Node pictureFrame;

    Piece();

private:
    void OnPointerEnter(const PointerEvent&) override { pictureFrame.SetActive(!placed()); }
    void OnPointerExit(const PointerEvent&) override { pictureFrame.Hide(); }
};

}  // namespace orvanta::jigsaw
