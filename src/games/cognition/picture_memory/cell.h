#pragma once

#include "games/kit/game.h"
#include "levels.h"

namespace orvanta::picture_memory {

/// A box of the grid, which may hold a picture.
class CharacterItem : public Component {
public:
    static constexpr float kPitch = 152;
    static void Build(Node cell);

    int imageIndex = kEmpty;
    bool canClick = false;

    /// `depth` is its disparity in stereopsis.
    void Fill(int key, Asset<Sprite> picture, float depth);
    /// Hides the picture; from now on the cell can be opened.
    void Cover();
    void Open(bool right);

private:
    Ref<Image> contentImage_, resultImage_;
};

}  // namespace orvanta::picture_memory
