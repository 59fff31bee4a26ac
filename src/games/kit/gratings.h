#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace orvanta::kit {

/// The moving bars behind a visual-stimulation game that draws with its own camera. They are as wide as the trained
/// eye's acuity asks, and change their pattern every 15 s; the last one stays twice as long.
class Gratings : public Component {
public:
    /// Fills the camera's view, behind everything else.
    static Gratings& Add(Node parent, Camera& camera);

    /// The pattern that later passes begin with.
    size_t repeatFrom = 0;

private:
    void OnStarted() override;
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
