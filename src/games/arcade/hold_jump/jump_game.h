#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"
#include "games/kit/result_window.h"
#include "rules.h"

namespace orvanta::hold_jump {

/// The piece that hops from box to box: holding charges a jump, releasing throws it towards the next box. All of the
/// game's rules meet here.
class HoldJump_Player : public Component, public ContactListener {
public:
    static inline HoldJump_Player* ins = nullptr;

    // Set by the template.

    /// The game's root, which carries its clock and the boxes.
    Node gameRoot;
    Ref<Canvas> canvas;
    /// The box that the piece stands on at the start of a game.
    Node Stage;
    std::vector<Template> BoxTemplates;
    Node Particle, Head, Body;
    Node ground;
    Ref<AudioSource> xuli, lose, bgSound;
    Asset<AudioClip> luodi;
    Ref<kit::ResultWindow> floatWin;
    Ref<kit::HowToPlayWindow> illustrateWin;

    /// Where the camera stands at the start of a game, and how it is turned (degrees).
    static constexpr Vec3 kCameraAt{-1.01f, 4.503321f, -1.49f};
    static constexpr Vec3 kCameraTurn{50.914f, 36.13f, -0.003f};
    static constexpr float kCameraSize = 2.42f;

    /// Destroys every box and starts a new game.
    void ReStart();

    // The running state, read by the bot and the tests.

    Node currentStage() const { return _currentStage; }
    /// The box to jump to.
    Node nextStage() const { return objList.empty() ? Node{} : objList.back(); }
    Vec3 direction() const { return _direction; }
    bool standing() const { return _enableInput; }
    bool charging() const { return _charge.charging(); }
    bool isLose = false;
    const Streak& streak() const { return _streak; }
    const LightCycle& lightCycle() const { return _light; }
    Color lightColor() const;
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;

    void InitGame();
    void SpawnNext();
    void Jump(float held);
    void Landed(const Contact& contact);
    void SetLight(Color color) const;
    void GameOver();

    kit::Play play_;
    Ref<Body3D> _rigidbody;
    Charge _charge;
    Node _currentStage;
    Vec3 _cameraRelativePosition{};
    Streak _streak;
    Vec3 _direction{1, 0, 0};
    bool _enableInput = true;
    Vec3 orginPos{};
    LightCycle _light;
    std::vector<Node> objList;
};

}  // namespace orvanta::hold_jump
