#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "stereo/stereo_types.h"

namespace orvanta {

/// Shows the sprite, image, raw image or text of its object to each eye separately.
///
/// In the two-eye stereo types the object itself is not drawn. Two copies are, one for each eye, made from its
/// brightness and outline. They follow its place, turn, rectangle, side and offset by themselves, but its sprite,
/// colour, scale and layer only when the matching `Update…` is called, or every frame with `followSource`.
class Stero2D : public Component {
public:
    struct EyeCopy {
        Node node;
        Ref<SpriteRenderer> spriteRenderer;
        Ref<Graphic> graphic;
        std::shared_ptr<Material> material;
    };

    /// A layer's copies have the sorting order of their object, or of its canvas, plus a multiple of this: Background
    /// -2, Far -1, Default 0, Near 1, texts 2. What lies on `layers::kCanvas2d` sorts among them by its own order.
    static constexpr int kOrdersPerLayer = 10000;

    SteroSide steroSide = SteroSide::Both;
    /// Screen pixels: the left copy moves left by it and the right copy right. Negative floats towards the viewer.
    float offset = 0;
    SteroLayer steroLayer = SteroLayer::Default;
    SteroObjectType steroObjectType = SteroObjectType::Normal;

    /// What the simultaneous-vision stage makes `steroSide`, and the stereopsis stage `offset`.
    SteroSide steroSideSimul = SteroSide::Both;
    float steroOffset = 0;
    bool UseSteroSideSimul = false, UseSteroOffset = false;
    /// The vergence trainer sets `offset`.
    bool UseMoveManager = true;

    /// How much light even the object's whitest part takes from a coloured ground.
    float concentration = 0.5f;
    /// Dims the copies alone, so that a bright backdrop does not drown what is in front of it.
    float eyeBrightness = 1;
    /// Shows the side by switching the copies on and off instead of tinting them.
    bool useObjectActive = false;
    /// For an object that is tweened or animated.
    bool followSource = false;

    /// Known once the object has started.
    SteroProtoType SteroProto = SteroProtoType::Unknown;
    EyeCopy Left0, Right0;

    // Each does nothing while there are no copies.
    void UpdateSprite();
    void UpdateOriginColor();
    void UpdateLayer();
    void UpdateScale();
    void UpdateRect();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class Stero2DController;

    bool hasCopies() const { return Left0.node && Right0.node; }
    std::array<EyeCopy*, 2> copies() { return {&Left0, &Right0}; }
    int layerOrder() const;

    void Follow();
    void SteroChange();
    void MakeCopies();
    void SetUpMaterials();
    void SetEyeState();
    void SetPosition();
    void UpdateOffset();
    void UpdateText();

    Ref<SpriteRenderer> spriteRenderer_;
    Ref<Graphic> graphic_;
    bool started_ = false;
    int updateID_ = 0;
    /// In the world for a sprite, on its canvas for a graphic.
    Vec2 scale_{1};
    float orderOffset_ = 0;
    uint64_t place_ = 0;
};

/// The stereo component of a graphic on a canvas.
class SteroUI : public Stero2D {};

}  // namespace orvanta
