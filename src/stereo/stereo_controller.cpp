/*
 * Builds the camera rig and switches it between one picture and two eye pictures. `Load` makes the
 * materials, targets, cameras and canvases that the switching relies on. `ApplyChange` then reads
 * the static settings, shows one of the three main cameras through `ShowOnly` and raises
 * `updateID`, on which stereo objects set themselves up again. `CurrentCamera` follows each switch
 * and serves picking, the game's canvas and the underlay. `ResetCamera` leaves no main camera
 * showing until the next change.
 */
#include "stereo/stereo_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_picker.h"
#include "engine/platform/screen.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "stereo/bands.h"
#include "stereo/shaders.h"
#include "stereo/stereo_2d_controller.h"
#include "stereo/stereo_3d.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_object.h"

namespace orvanta {
namespace {

using namespace layers;

constexpr float kCameraZ = -5;
constexpr float kSize2D = 5, kSize3D = 15;
constexpr float kEyeCanvasDistance = 500, kUnderlayDistance = 900;
constexpr float kMillimetresPerInch = 25.4f;
/// What the one-picture camera leaves to the others.
constexpr LayerMask kEyeLayers = MaskOf(kLeftEye, kRightEye);

Node AddCamera(Node node, LayerMask mask, float size, std::shared_ptr<RenderTexture> target = {}) {
    auto& camera = node.Add<Camera>();
    camera.clearColor = colors::kClear;
    camera.cullingMask = mask;
    camera.orthographicSize = size;
    camera.target = std::move(target);
    return node;
}

void Aim(Node canvas, Ref<Camera> camera, float distance) {
    canvas.Get<Canvas>().SetCamera(camera).SetPlaneDistance(distance);
}

void LoadMaterials() {
    using Rig = SteroController;
    // The three `Mat2D` materials are models: `Stero2D::SetUpMaterials` clones one for each eye
    // copy, so that the tint of one copy does not reach another.
    Rig::Mat2D01 = Material::Create(shaders::kCopyOnBlack);
    Rig::Mat2D02 = Material::Create(shaders::kCopyOnGround);
    Rig::Mat2D03 = Material::Create(shaders::kCopyRandomDots);
    Rig::MatCameraBlend01 = Material::Create(shaders::kJoinOnBlack, Blend::Opaque);
    Rig::MatCameraBlend02 = Material::Create(shaders::kJoinOnGround, Blend::Opaque);
    Rig::MatCameraBlend03 = Material::Create(shaders::kJoin3D, Blend::Opaque);
    Rig::MatJoinOnPlainGround = Material::Create(shaders::kJoinOnPlainGround, Blend::Opaque);
    Rig::Mat3DRandom = Material::Create(shaders::kRandomDots3D);
    Rig::MaterialE = Material::Create(shaders::kOptotype);
    Rig::MatGabor = Material::Create(shaders::kGabor);
    Rig::MatCameraColor = Material::Create();
    Rig::materialsBG = MakeBandMaterials(BandUse::Underlay);
    Rig::materialsCamera = MakeBandMaterials(BandUse::PostEffect);
    // The targets must exist before `BuildEyePairs`, which hands them to the eye cameras; a
    // texture put into these fields later would not reach a camera already made.
    for (auto* texture : {&Rig::rtLeft, &Rig::rtRight, &Rig::rtUnderLay}) *texture = RenderTexture::ScreenSized();
}

}  // namespace

void SteroController::Build(Node root) {
    auto& rig = root.Add<SteroController>();
    rig.Zero = root;
    rig.cameraNormal = AddCamera(root.Child("cameraNormal").At(0, 0, kCameraZ), ~kEyeLayers, kSize2D);
    rig.cameraNormal.Add<AudioSource>().loop = true;
    rig.directionalLight = root.Child("Directional Light").Hide().SetEuler({50, -30, 0}).With<DirectionalLight>();

    rig.CanvasOverLayObj = root.Child("CanvasOverLay").Hide();
    AddCanvas(rig.CanvasOverLayObj).takesRaycasts = false;
    auto& overlay = rig.CanvasOverLayObj.Child("Bands").Stretch().With<Image>().Add<CanvasOverLayBand>();
    overlay.patterns = MakeBandMaterials(BandUse::Overlay);
    overlay.patterns.erase(overlay.patterns.begin());  // a flash over the game would hide its fine detail
}

void SteroController::Load() {
    // Looked up at each call, so that picking follows every switch of `CurrentCamera`; between
    // games, when none is set, the result is null.
    ColliderPicker::defaultCamera = [] {
        return CurrentCamera && CurrentCamera->live() ? CurrentCamera.get() : nullptr;
    };
    gameType = steroType = 0;
    // At 96 dpi this gives about 3.78 dots per millimetre.
    dpmm = Screen::dpi / kMillimetresPerInch;
    LoadMaterials();
    BuildEyePairs();
    Container = node().Child("Container");

    CanvasUnderlay = node().Child("CanvasUnderLay").Hide();
    AddCanvas(CanvasUnderlay).UseConstantPixels().takesRaycasts = false;
    CanvasUnderlay.Child("ImageBG").Stretch().With<Image>().Add<SteroUnderlayBG>();
    // Needs the canvas made just above and the `cameraNormal` from `Build`; it leaves the underlay
    // hidden and aimed at the one-picture camera.
    UnUseUnderlayBG();
    CurrentCamera = cameraNormal.Get<Camera>();
}

void SteroController::BuildEyePairs() {
    // The mask 0 keeps scene objects out of the parent camera; its two children draw them, each
    // into its own eye's texture.
    camera2D = AddCamera(node().Child("camera2D").Hide().At(0, 0, kCameraZ), 0, kSize2D);
    camera2DLeft = AddCamera(camera2D.Child("cameraLeft"), MaskOf(kLeftEye, kCanvas2d), kSize2D, rtLeft);
    camera2DRight = AddCamera(camera2D.Child("cameraRight"), MaskOf(kRightEye, kCanvas2d), kSize2D, rtRight);
    camera2D.Add<AudioSource>().loop = true;
    camera2D.Add<Stero2DController>();

    camera3D = AddCamera(node().Child("camera3D").Hide(), 0, kSize3D);
    camera3DLeft = AddCamera(camera3D.Child("cameraLeft"), MaskOf(kDefault, kLeftEye), kSize3D, rtLeft);
    camera3DRight = AddCamera(camera3D.Child("cameraRight"), MaskOf(kDefault, kRightEye), kSize3D, rtRight);
    camera3D.Add<AudioSource>().loop = true;
    camera3D.Add<Stero3DController>();

    // Beside the cameras rather than below the 2D pair, because the 3D pair uses them too.
    CanvasLeft = node().Child("CanvasLeft").SetLayer(kLeftEye);
    CanvasRight = node().Child("CanvasRight").SetLayer(kRightEye);
    // The 2D pair is only the starting aim: `ChangeMode123` points both canvases at whichever pair
    // it shows.
    AddCanvas(CanvasLeft, camera2DLeft.Get<Camera>()).takesRaycasts = false;
    AddCanvas(CanvasRight, camera2DRight.Get<Camera>()).takesRaycasts = false;
    SetUIScaleModel();
}

void SteroController::SetUIScaleModel() {
    for (Node canvas : {CanvasLeft, CanvasRight}) {
        // Other values of `scaleModeUI` leave both canvases as they are.
        if (scaleModeUI == 0) canvas.Get<Canvas>().UseConstantPixels();
        if (scaleModeUI == 1) canvas.Get<Canvas>().ScaleWithScreen({1920, 1080}, 0.5f);
    }
}

void SteroController::OnLateFrame() {
    // After layouts and late hooks, so that no copy lags a frame behind its object.
    World::AtEndOfFrame(Stero2DController::FollowSources);
    if (!CurrentCamera || !cameraUnderLay) return;
    // The underlay has to be seen from the same place and at the same zoom as the game, or the
    // ground would slide against the eye pictures.
    auto& camera = cameraUnderLay.SetPosition(CurrentCamera->node().position()).Get<Camera>();
    camera.orthographic = CurrentCamera->orthographic;
    camera.orthographicSize = CurrentCamera->orthographicSize;
}

void SteroController::PrepareEyePictures() {
    for (const auto& texture : {rtLeft, rtRight, rtUnderLay}) texture->Upload();
}

// The temporary cameras go first, so that no band or underlay camera outlives its stereo type.
// Colours are chosen before `updateID` rises, because objects that notice the new number copy
// those colours into their materials in `Stero2D::SetUpMaterials`.
void SteroController::ApplyChange() {
    _instance->DestoryCamera();
    SteroColor::Change(steroType, modelType);
    ++updateID;

    if (steroType == stereo_type::kPlain) ChangeNormal();
    if (stereo_type::HasTwoEyes(steroType)) ChangeMode123();
    if (steroType == stereo_type::kUnderBands) ChangeMode4();
    if (steroType == stereo_type::kOverBands) ChangeMode5();

    // A `gameType` of 0 counts as flat, here as in `ChangeMode123`.
    if (gameType == 0 || gameType == game_type::k2D) _instance->camera2D.Get<Stero2DController>().ChangeModel();
    if (gameType == game_type::k3D) Stero3DController::ChangeModel();
}

// An empty node matches none of the three, so all are hidden and `CurrentCamera` becomes null;
// `ChangeNone` relies on this.
void SteroController::ShowOnly(Node camera) {
    for (Node each : {cameraNormal, camera2D, camera3D}) each.SetActive(each == camera);
    CurrentCamera = camera ? &camera.Get<Camera>() : nullptr;
}

void SteroController::ShowOnePicture() {
    ShowOnly(cameraNormal);
    if (GameCanvas) GameCanvas->SetCamera(CurrentCamera);
}

void SteroController::ChangeNone() { _instance->ShowOnly({}); }

void SteroController::ChangeNormal() {
    _instance->ShowOnePicture();
    UnUseUnderlayBG();
    _instance->CleanContainer();
}

void SteroController::ChangeMode123() {
    SteroController& rig = *_instance;
    rig.SetUIScaleModel();
    rig.cameraNormal.Hide();
    if (gameType >= 0 && gameType <= game_type::k3D) {
        const bool flat = gameType != game_type::k3D;
        rig.ShowOnly(flat ? rig.camera2D : rig.camera3D);
        // Both pairs share the two eye canvases, which would otherwise stay aimed at the hidden
        // pair.
        Aim(rig.CanvasLeft, (flat ? rig.camera2DLeft : rig.camera3DLeft).Get<Camera>(), kEyeCanvasDistance);
        Aim(rig.CanvasRight, (flat ? rig.camera2DRight : rig.camera3DRight).Get<Camera>(), kEyeCanvasDistance);
        if (flat && GameCanvas) GameCanvas->SetCamera(CurrentCamera);
    }
    if (steroType == stereo_type::kOnGround) rig.EnableCameraUnderlay();
}

void SteroController::ChangeMode4() {
    ShowCanvasOverLay(true);
    _instance->ShowOnePicture();
}

void SteroController::ChangeMode5() {
    // The camera is switched first, because `UseUnderlayBG` aims its canvas at `CurrentCamera`.
    _instance->ShowOnePicture();
    UseUnderlayBG();
}

// Only stores the side; the picture changes when each object next runs `Stero2D::SetEyeState`.
void SteroController::ChangeEye() {
    for (Stero2D* object : Container2D) object->steroSide = steroSide;
}

void SteroController::ShowCanvasOverLay(bool isShow) { _instance->CanvasOverLayObj.SetActive(isShow); }

void SteroController::UseUnderlayBG() {
    Aim(_instance->CanvasUnderlay, CurrentCamera, kUnderlayDistance);
    _instance->CanvasUnderlay.Show().Get<Canvas>().sortingLayer = SortingLayer::Near;
}

void SteroController::UnUseUnderlayBG() {
    Aim(_instance->CanvasUnderlay, _instance->cameraNormal.Get<Camera>(), kUnderlayDistance);
    _instance->CanvasUnderlay.Hide().Get<Canvas>().sortingLayer = SortingLayer::Default;
}

// The old camera is removed first, so that no two draw into `rtUnderLay`. The size given here is a
// start value, which `OnLateFrame` replaces with that of `CurrentCamera`.
void SteroController::EnableCameraUnderlay() {
    cameraUnderLay.DestroyNow();
    cameraUnderLay =
        AddCamera(node().Child("cameraUnderLay").At(0, 0, kCameraZ), MaskOf(kUnderlay), kSize2D, rtUnderLay);
}

// Has to come after `ApplyChange`, which destroys the band camera along with the underlay one. Any
// value but `Band2D` turns the orthographic view off.
void SteroController::EnableCameraBand(SteroCamera steroCamera) {
    Node& band = _instance->cameraBand;
    band.DestroyNow();
    band = AddCamera(_instance->node().Child("cameraBand").At(0, 0, kCameraZ), kAllLayers, OrthographicSize);
    band.With<AudioSource>().Get<Camera>().orthographic = steroCamera == SteroCamera::Band2D;
}

void SteroController::DestoryCamera() {
    cameraBand.DestroyNow();
    cameraUnderLay.DestroyNow();
}

void SteroController::CleanContainer() {
    for (Node copy : Container.children()) copy.DestroyNow();
    Container2D.clear();
    Container3D.clear();
}

void SteroController::ResetCamera() {
    SteroController& rig = *_instance;
    rig.Zero.Show().SetPosition(Vec3{0}).SetAngle(0);
    rig.DestoryCamera();
    for (Node camera : {rig.cameraNormal, rig.camera2D, rig.camera2DLeft, rig.camera2DRight, rig.camera3D,
                        rig.camera3DLeft, rig.camera3DRight}) {
        // The same z as at building: -5 for the two flat cameras, 0 for `camera3D` and the eye
        // cameras.
        const bool setBack = camera == rig.cameraNormal || camera == rig.camera2D;
        camera.At(0, 0, setBack ? kCameraZ : 0).SetAngle(0).Get<Camera>().orthographic = true;
    }
    // The next game must not inherit this one's music.
    for (Node camera : {rig.cameraNormal, rig.camera2D, rig.camera3D}) camera.Get<AudioSource>().clip = nullptr;
    ChangeNone();
    SetOrthographicSize(kSize2D);
    UnUseUnderlayBG();

    // Dropped so that the next switch does not re-aim the canvas of the game that was left. The
    // resize above still needs it for `Fit`.
    GameCanvas = nullptr;
    rig.directionalLight.Hide();
    MatStartIndex = 0;
    UseUIObjectActive = UseHalfMixer = UseRLLable = false;
}

void SteroController::SetOrthographicSize(float size) {
    // Kept as well as applied, because `EnableCameraBand` gives this size to a camera that does
    // not exist yet.
    OrthographicSize = size;
    for (Camera* camera : _instance->node().FindAllInTree<Camera>(true)) camera->orthographicSize = size;
    if (GameCanvas) GameCanvas->Fit();
}

// Hands out the shared material itself, not a clone, so a value set on it shows wherever it is
// used. Names must match exactly, and before `Load` has run every result is null.
SteroController::MaterialPtr SteroController::GetMaterial(std::string_view name) {
    return name == "E" ? MaterialE : name == "Gabor" ? MatGabor : name == "Camera_Color" ? MatCameraColor : nullptr;
}

void SteroController::SetPupillary(float mm) { _instance->camera3D.Get<Stero3DController>().SetPupillary(mm); }
void SteroController::SetViewZ(float mm) { Stero3DController::SetViewZ(mm); }
void SteroController::SetDegree(float prismDioptres) { Stero3DController::SetDegreeDelta(prismDioptres); }

}  // namespace orvanta
