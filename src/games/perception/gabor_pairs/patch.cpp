/*
 * Draws the game's patches in two ways. A card component drives a shader material from its angle
 * and contrast, and layers a selection frame and a tick over it. GaborPicture instead computes a
 * patch pixel by pixel into a texture, which its first method creates and its second fills.
 */
#include "patch.h"

#include "stereo/shaders.h"

namespace orvanta::gabor_pairs {

void GaborImageGenerator::Build(Node card) {
    const auto part = [card](const char* name, Asset<Sprite> sprite, float margin) -> Image& {
        Image& image = widgets::Picture(card, name, std::move(sprite), {});
        // The margin is a share of the card: 0.02 spans 2% to 98%, and a negative one such as
        // -0.03 reaches past the edges.
        image.node().SetAnchors(Vec2{margin}, Vec2{1 - margin});
        return image;
    };
    widgets::Box(card, "Ground", {0, 0, 64, 64}, shaders::kGaborGround).node().Stretch();
    auto& patch = card.Add<GaborImageGenerator>();
    patch.imageGabor_ = part("Patch", nullptr, 0.02f);
    patch.selectImage_ = part("Selection", "selection", -0.03f).node();
    patch.duiHaoImage_ = widgets::PopsUp(part("Tick", "found", 0.12f).node());
    // A tint would part the ground from the patch's mean light.
    widgets::Pressable(card).tints = Selectable::kNoTints;
}

void GaborImageGenerator::OnCreated() {
    // Each card clones the material, since a shared one would give all cards the same angle and
    // contrast.
    imageGabor_->material = SteroController::GetMaterial("Gabor")->Clone();
    imageGabor_->material->Set("_Lambda", 0.25f).Set("_Psi", 0.f).Set("_Gamma", 1.f).Set("_Sigma", 0.2f);
}

// Sent again in each late frame, so a deal just writes the fields.
void GaborImageGenerator::OnLateFrame() { imageGabor_->material->Set("_Angle", Angle).Set("_E", E); }

void GaborImageGenerator::ResetState() {
    selectImage_.Hide();
    duiHaoImage_.Hide();
    node().Get<Button>().interactable = true;
}

void GaborImageGenerator::SetDuiHao() {
    selectImage_.Hide();
    duiHaoImage_.Show();
    // A found card takes no more taps until ResetState.
    node().Get<Button>().interactable = false;
}

std::shared_ptr<Texture> GaborPicture::StartGenerateGaborImage(RawImage& image) const {
    auto texture = std::make_shared<Texture>(size.x, size.y, colors::kWhite);
    image.texture = texture;
    return texture;
}

void GaborPicture::GenerateGaborImage(Texture& texture) const {
    const Vec2 axis = Heading(Random().Range(minAngle, maxAngle));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2 from(Int2{x, y} - size / 2);
            const float window = std::exp(-glm::dot(from, from) / (2.f * stripeWidth * stripeWidth));
            // At the centre the cosine and the window are both 1, so grey is 0, black. Five pixels
            // along the axis at frequency 0.1 the cosine is -1, which is clamped to 0 and leaves
            // white.
            const float grey = 1 - Clamp01(std::cos(2 * kPi * frequency * glm::dot(from, axis)) * window);
            texture.SetPixel(x, y, {grey, grey, grey});
        }
}

}  // namespace orvanta::gabor_pairs
