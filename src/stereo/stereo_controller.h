#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "stereo/stereo_types.h"

namespace orvanta {

class Stero2D;
class Stero3D;

/// The camera rig that shows each eye its own picture, and its settings.
///
/// A game sets `gameType` and `GameCanvas`, lets the treatment apply the stage's stereo type, and then looks, picks
/// and plays its music through `CurrentCamera`. In the two-eye types the eye cameras draw only the eye copies of
/// stereo objects and the layer `layers::kCanvas2d`, whose objects keep their own colours.
class SteroController : public Component {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    /// The rig's template.
    static void Build(Node root);
    static inline Ref<SteroController> _instance;

    // Settings. `ApplyChange` makes them take effect.
    static inline int gameType = 0;      ///< see `game_type`
    static inline int steroType = 0;     ///< see `stereo_type`
    static inline int modelType = 0;     ///< the glasses, 0..3
    static inline int deviceType = 0;    ///< 0 is a screen seen through colour filters
    static inline int scaleModeUI = 0;   ///< of the eye canvases: 0 constant pixels, 1 scaled with the screen
    static inline int pointSize = 2;     ///< of random dots, in pixels
    static inline int bandTime = 15;     ///< seconds for each band pattern
    static inline float bandWidth = 30;  ///< of one bar, in pixels
    static inline float bandAlpha = 0.5f;
    static inline int MatStartIndex = 0;
    static inline float OrthographicSize = 5;
    static inline SteroSide steroSide = SteroSide::Both;
    /// Shows eye sides by switching the copies on and off instead of tinting them.
    static inline bool UseUIObjectActive = false;
    static inline bool UseHalfMixer = false, UseRLLable = false;

    /// Counts the changes, so that each stereo object can tell when to set itself up again.
    static inline int updateID = 0;
    static inline std::vector<Stero2D*> Container2D;
    static inline std::vector<Stero3D*> Container3D;
    static inline Ref<Canvas> GameCanvas;
    /// Empty between a game's end and the next `ApplyChange`.
    static inline Ref<Camera> CurrentCamera;

    // Made by `Load`.
    static inline MaterialPtr Mat2D01, Mat2D02, Mat2D03, Mat3DRandom, MaterialE, MatGabor;
    /// A plain colour, for what a camera draws in one colour.
    static inline MaterialPtr MatCameraColor;
    static inline MaterialPtr MatCameraBlend01, MatCameraBlend02, MatCameraBlend03;
    /// Stands in for `MatCameraBlend02` while the underlay holds nothing.
    static inline MaterialPtr MatJoinOnPlainGround;
    static inline std::vector<MaterialPtr> materialsBG, materialsCamera;
    static inline std::shared_ptr<RenderTexture> rtLeft, rtRight, rtUnderLay;
    static constexpr std::array colorCamera{Color{1, 0.3411f, 0.3411f}, colors::kGreen, colors::kMagenta};

    // The geometry of the 3D pair.
    static inline float dpmm = 0;                             ///< screen dots per millimetre
    static inline float mpw = 0;                              ///< millimetres per world unit
    static inline float degree_delta = 0;                     ///< vergence offset in prism dioptres
    static inline float degree_fusion = 0;                    ///< the same in degrees
    static inline float degree_focus = 0, degree_camera = 0;  ///< inward turn of each eye camera
    static inline float focus_z_mm = 0, focus_z_world = 0;    ///< viewing distance

    Node Zero, cameraNormal, directionalLight, CanvasOverLayObj;
    Node camera2D, camera2DLeft, camera2DRight, camera3D, camera3DLeft, camera3DRight;
    Node CanvasLeft, CanvasRight, Container, CanvasUnderlay, cameraUnderLay, cameraBand;

    /// Builds the cameras and materials, once. Everything below needs it.
    void Load();
    void SetUIScaleModel();

    /// Makes the eye cameras' targets now, instead of in the first frame that needs them.
    static void PrepareEyePictures();
    static void ApplyChange();
    static void ChangeNormal();
    static void ChangeMode123();
    static void ChangeMode4();
    static void ChangeMode5();
    static void ChangeNone();
    /// Gives every stereo object the side `steroSide`.
    static void ChangeEye();
    static void ShowCanvasOverLay(bool isShow);
    static void UseUnderlayBG();
    static void UnUseUnderlayBG();
    static void EnableCameraBand(SteroCamera steroCamera);
    /// Returns the rig to rest when a game is left.
    static void ResetCamera();
    /// Half the height of the view, for all cameras of the rig.
    static void SetOrthographicSize(float size);
    /// "E", "Gabor" or "Camera_Color" (see `stereo/shaders.h`); null for any other name.
    static MaterialPtr GetMaterial(std::string_view name);

    static void SetPupillary(float mm);
    static void SetViewZ(float mm);
    static void SetDegree(float prismDioptres);

private:
    void OnCreated() override { _instance = this; }
    void OnLateFrame() override;

    void BuildEyePairs();
    void ShowOnly(Node camera);
    void ShowOnePicture();
    void EnableCameraUnderlay();
    void DestoryCamera();
    void CleanContainer();
};

}  // namespace orvanta
