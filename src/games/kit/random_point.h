#pragma once

#include "games/kit/game.h"

namespace orvanta::kit {

/// A screen point in a frame of 1920 x 1080 units, whatever the screen's shape, measured from its middle.
Vec2 ToReferenceFrame(Vec2 screenPoint);

/// One layer of a `RandomPoint`. Its place and size are in the reference frame.
struct RandomImage {
    Asset<Sprite> texture;
    Vec2 position;
    Vec2 size;
    float offset = 0;
    float eulerAngles = 0;
    bool activeSelf = true;
    /// Once the layer's object exists.
    Ref<Image> imageL;
};

/// A stack of pictures on a canvas, each with its own disparity. In the random-dot stereo type only their outlines
/// count, and only both eyes together can make those out.
class RandomPoint : public Component {
public:
    enum class FirstLayer { Background = 0, Normal = 1 };

    std::vector<RandomImage> randomImages;
    bool Inited = false;
    /// A press has hit this layer; of several, the last.
    Event<int> onLayerClick;
    Event<> onLayerClickOne;

    /// Makes the layers' objects. Until then the setters change only the records.
    void Init(FirstLayer type);
    void Add(RandomImage image) { Insert(std::ssize(randomImages), std::move(image)); }
    void Insert(int layer, RandomImage image);

    float GetOffset(int layer) const { return randomImages.at(layer).offset; }
    void SetOffset(int layer, float offset);
    void SetLocalEuler(int layer, float localEuler);
    void SetActive(int layer, bool activeSelf);
    void SetTexture(int layer, Asset<Sprite> picture);

private:
    void OnFrame() override;
    void CreatePrimitive(FirstLayer type, int layer);
    void MouseClickDown(Vec2 screenPoint);
};

}  // namespace orvanta::kit
