#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace orvanta {
class Text;
}

namespace orvanta::kit {

/// The moving bars behind a visual-stimulation game that draws with its own camera. They are as wide as the trained
/// eye's acuity asks, and change their pattern every 15 s; the last one stays twice as long.
class Gratings : public Component {
public:
    /// Fills the camera's view, behind everything else.
    static Gratings& Add(Node parent, Camera& camera);
    /// A caption for the bars' width in the bottom left corner of a game's canvas, written every frame.
    void AddCaption(Node canvas);

    /// The pattern that later passes begin with.
    size_t repeatFrom = 0;
    /// Written into every pattern as "_I", the strength of its bars (1 full, 0 an even middle tone), when set.
    std::optional<float> ShaderValue;
    Ref<Text> tex;

private:
    void OnStarted() override;
    void OnFrame() override;
    void ChangeMat();

    std::vector<std::shared_ptr<Material>> mat_group_;
    size_t next_ = 0;
};

/// A background that shows all eight band patterns in turn, 15 s each and as wide as the trained eye's acuity asks.
/// It lets training time count.
class SJCI_BG : public Component {
public:
    static SJCI_BG& Add(Node parent, Camera& camera);

    /// Takes the width from the acuity chart's current line instead.
    void GetE1();
    static std::string OutPutStringE1();

private:
    void OnStarted() override;
    void ChangeMat();

    std::vector<std::shared_ptr<Material>> materials_;
    size_t next_ = 0;
};

}  // namespace orvanta::kit
