/*
 * Keeps a stack of picture records and, once `Init` has run, an object for each; a setter writes
 * the record first, then the live object. Presses are tested against the records, since the images
 * take no raycasts: the pointer is turned into the reference frame and the layers are searched
 * from the highest index down.
 */
#include "games/kit/random_point.h"

#include "engine/platform/screen.h"

namespace orvanta::kit {

Vec2 ToReferenceFrame(Vec2 screenPoint) {
    const Vec2 screen = Screen::size();
    // On a 2560 x 1440 screen the point (1920, 720) gives (640 / 2560 * 1920, 0) = (480, 0).
    return (screenPoint - glm::floor(screen / 2.f)) / screen * Vec2{1920, 1080};
}

void RandomPoint::Init(FirstLayer type) {
    node().Size(Screen::size());
    for (int layer = std::ssize(randomImages) - 1; layer >= 0; --layer) CreatePrimitive(type, layer);
    Inited = true;
}

void RandomPoint::Insert(int layer, RandomImage image) {
    // Layers from here on move up one index, yet their objects keep their places. Inserting at 1
    // among three gives the new object sibling index 4 - 1 - 1 = 2: the former layers 2 and 1 stay
    // at 0 and 1, and layer 0 is pushed from 2 to 3.
    randomImages.insert(randomImages.begin() + layer, std::move(image));
    if (Inited) CreatePrimitive(FirstLayer::Normal, layer);
}

void RandomPoint::CreatePrimitive(FirstLayer type, int layer) {
    RandomImage& record = randomImages[layer];
    const Node object = node().Child(fmt::format("Layer{}", layer)).SetActive(record.activeSelf);
    object.SetSiblingIndex(std::ssize(randomImages) - 1 - layer);
    object.At(record.position - Vec2{record.offset, 0}).Size(record.size).SetAngle(record.eulerAngles);
    record.imageL = object.Add<Image>(record.texture);
    record.imageL->raycastTarget = false;

    auto& stereo = object.Add<SteroUI>();
    stereo.offset = record.offset;
    if (layer != 0) return;
    // It must not cover a figure that lies at its own depth or behind it.
    stereo.steroLayer = SteroLayer::Far;
    if (type == FirstLayer::Background && record.texture) stereo.steroObjectType = SteroObjectType::Background;
}

void RandomPoint::SetOffset(int layer, float offset) {
    randomImages.at(layer).offset = offset;
    if (Inited) randomImages[layer].imageL->node().Get<SteroUI>().offset = offset;
}

void RandomPoint::SetLocalEuler(int layer, float localEuler) {
    randomImages.at(layer).eulerAngles = localEuler;
    if (Inited) randomImages[layer].imageL->node().SetAngle(localEuler);
}

void RandomPoint::SetActive(int layer, bool activeSelf) {
    randomImages.at(layer).activeSelf = activeSelf;
    if (Inited) randomImages[layer].imageL->node().SetActive(activeSelf);
}

void RandomPoint::SetTexture(int layer, Asset<Sprite> picture) {
    randomImages.at(layer).texture = picture;
    if (Inited) randomImages[layer].imageL->sprite = std::move(picture);
}

void RandomPoint::OnFrame() {
    if (Input().PointerDown()) MouseClickDown(Input().pointer());
}

void RandomPoint::MouseClickDown(Vec2 screenPoint) {
    const Vec2 point = ToReferenceFrame(screenPoint);
    for (int layer = std::ssize(randomImages) - 1; layer >= 0; --layer) {
        const RandomImage& record = randomImages[layer];
        const Vec2 away = glm::abs(point - record.position);
        // The object stands `offset` to the left of the record's position, so the reach grows by
        // that much on both sides: a width of 200 with an offset of 20 answers within 120 of the
        // middle.
        const Vec2 reach = record.size / 2.f + Vec2{std::abs(record.offset), 0};
        if (!record.activeSelf || away.x >= reach.x || away.y >= reach.y) continue;
        onLayerClick(layer);
        onLayerClickOne();
        return;
    }
}

}  // namespace orvanta::kit
