/*
 * Switches the program between treatment stages and keeps the frame's labels up to date.
 * ChangeTreat is the main path: it reads checkData, turns the trainers on or off, gives the stereo
 * objects their eye side or disparity, and has the rig apply the change. Much of the state is
 * static and shared, above all checkData, the counter treat2n with its step treat2d, and
 * TreatManager::currentStage, by which many methods choose what to do. OnCreated and OnStarted
 * must have run, and UI must be set, before a stage is applied.
 */
#include "treatment/qz_controller.h"

#include "checks/common/all_check.h"
#include "checks/common/stereopsis_constants.h"
#include "checks/common/visual_check.h"
#include "core/diagnostics/device_grade.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/server/bll.h"
#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "mainscene/frame/parameter_boxes.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/color_check/color_check.h"
#include "treatment/training_clock.h"

namespace orvanta {
namespace {

/// By `TreatmentType`.
constexpr std::array kSteroTypes{2, 1, 1, 4, 5, 0};
constexpr const char* kStageChecks[] = {"simultaneousvisioncheck", "fusioncheck", "stereopsischeck", "visualchack1",
                                        "visualchack1"};

/// A target's disparity starts this far beyond the background's.
constexpr float kStartDisparityMm = 1.1111112f;
constexpr int kDefaultDisparityStep = 2;
/// The disparity counter runs up to the last, and then again from the first.
constexpr int kFirstRepeatedCount = 2, kLastCount = 16;
/// What `ScreenEx` says of a screen that has no shape.
constexpr int kOtherShape = 100;

TreatmentType Stage() { return TreatmentType{TreatManager::currentStage}; }

void ShowToBothEyes() {
    for (const auto& object : SteroController::Container2D) object->steroSide = SteroSide::Both;
}

float ViewingDistanceMetres() {
    // A missing setting counts as 2 and gives 0.4 m, one that is not a number counts as 0 and
    // gives 0.6 m, and a number without a case gives 0.4 m.
    switch (ParseInt(Edata::GetData("CheckDistance", "2")).value_or(0)) {
        case 0: return 0.6f;
        case 1: return 0.5f;
        case 3: return 0.3f;
        default: return 0.4f;
    }
}

// A plan that trains both eyes in turn begins with the right one and leaves it as soon as an eye
// is done.
bool TrainsRightEye(const TreatManager::TreatPlan& plan) {
    return plan.trainEyeType == eye_rule::kRight ||
           (plan.trainEyeType == eye_rule::kRightThenLeft && plan.eyeCompletedStatus == eye_rule::kNoEyeDone);
}

}  // namespace

void QZController::OnCreated() {
    DevicePerformanceGrader::Init();
    Instance = this;
    BLL::text = text;
    StereopsisCheck::OFFSET_DPI = Screen::dpi;
    StereopsisCheck::DISTANCE = 40;
    // Dots per inch divided by 25.4 are pixels per millimetre, and the result is rounded up to
    // whole pixels. At 254 dpi that is 10 px per mm, 11.1 px in all, so the start lies 12 px below
    // OFFSET_BG.
    StereopsisCheck::OFFSET_START =
        StereopsisCheck::OFFSET_BG - CeilToInt(Screen::dpi / 2.54f / 10 * kStartDisparityMm);
}

void QZController::OnStarted() {
    SteroController::UseUIObjectActive = false;
    SteroController::scaleModeUI = 1;
    SteroController::pointSize = 2;
    SteroController::modelType = 0;
    ZERO = SteroController::_instance->node();
    SteroController::_instance->Load();
    ColorCheckMain::SetGammar(*SteroController::MatCameraBlend01);
    VisualCheck::Instance->Init();

    const int device = Edata::GetInt("renderdevice", 0);
    // Setting 1 runs as device type 0; other values pass unchanged.
    SteroController::deviceType = device == 1 ? 0 : device;
    // A setting outside 0 to 3 is pulled to the nearer end, so 7 gives 3.
    SteroController::modelType = std::clamp(Edata::GetInt("rendermodel", 0), 0, 3);
}

void QZController::OnFrame() {
    // Unscaled, so that a paused game neither stops the count nor adds its frames to the next second.
    ++fps_;
    time_delta_ += Time::unscaledDelta();
    // At 60 frames a second the threshold is 1 - 1/120, about 0.992 s: 59 frames reach only 0.983
    // s, and the 60th passes it.
    if (time_delta_ >= 1 - Time::unscaledDelta() / 2) {  // sixty sixtieths of a second add up to a little less
        text->text = "fps : " + ToText(fps_);
        fps_ = time_delta_ = 0;
    }
    // The labels below belong to the frame, which may be absent. The disparity label is not
    // refreshed here, so a change of changeDisPix shows only after a call of SetOffsetString2.
    if (!UI || !UI->live()) return;
    if (Stage() == TreatmentType::SimultaneousVision) SetOffsetString0();
    if (Stage() == TreatmentType::FusionVision) SetOffsetString1();
}

void QZController::StartTime() { FilePath::IsPLAY = true; }
void QZController::StopTime() { FilePath::IsPLAY = false; }

// Needs UI to be set; unlike OnFrame, it does not test for it.
void QZController::InitUI() {
    UI->node().Show();
    for (FrameSwitch* button :
         {&UI->EnableCloseBtn, &UI->EnableTipsPanel, &UI->EnableStopTips, &UI->EnableBgSound, &UI->EnableRankPanel})
        *button = true;
}

void QZController::HideUI() { UI->node().Hide(); }

void QZController::ChangeTreatToCurrent() { ChangeTreat(TreatManager::currentStage); }

void QZController::ChangeTreat(TreatmentType treat) {
    using enum TreatmentType;
    SteroController::scaleModeUI = 1;
    // Goes by TreatManager::currentStage and not by treat, as the labels in OnFrame do, so a
    // caller that passes a stage by hand has to keep the two equal.
    if (treat != Main) LoadCheckData();
    // Both flags are written on each switch, so a trainer left on by an earlier stage is turned
    // off. MoveManager::OnFrame does nothing while its flag is false.
    AlphaManager::IsEnable = treat == SimultaneousVision;
    MoveManager::IsEnable = treat == FusionVision;
    if (treat != SimultaneousVision) SteroColor::UserAlpha = false;
    // A plain int can carry in a stage beyond the table, for which at() throws.
    SteroController::steroType = kSteroTypes.at(static_cast<int>(treat));

    switch (treat) {
        case SimultaneousVision:
            SteroController::ApplyChange();
            AlphaManager::Init();
            SetStaticSteroSideSimul();
            SetOffsetString0();
            break;
        case FusionVision:
            ShowToBothEyes();
            SteroController::UseRLLable = true;
            SteroController::ApplyChange();
            Instance->move->Init();
            // Init leaves the state at Idle, which StepAutomatic never leaves by itself, so the
            // first state has to be set after it. With isContinue on, CycleEnd then refills the
            // queue.
            Instance->move->state = MoveManager::State::Diverging;
            Instance->move->isContinue = true;
            break;
        case Stereopsis:
            // value() throws on an empty checkData, so this stage does not start without check
            // data.
            changeDisPix = checkData.value().disPix;
            ShowToBothEyes();
            SteroController::ApplyChange();
            SetStaticSteroOffset();
            SetOffsetString2();
            break;
        case VisualFineness:
        case VisualStimulation:
            // Sets the grating width, and so comes before the change is applied.
            FlushE();
            SteroController::ApplyChange();
            break;
        case Main:
            SteroController::gameType = 0;
            SteroController::ApplyChange();
            break;
    }
    UI->parameters->ShowFor(treat);
}

void QZController::LoadCheckData() {
    const auto stage = static_cast<size_t>(TreatManager::currentStage);
    // A stage without an entry in the table keeps the checkData that is already there. A negative
    // one becomes a huge size_t and fails the same test.
    if (stage < std::size(kStageChecks)) checkData = TreatManager::AdjustSetting(kStageChecks[stage]);
}

void QZController::SwitchToOld() {
    LoadCheckData();
    ZERO.Hide();
}

void QZController::ChangeTreatOld() {
    LoadCheckData();
    SteroController::ChangeNormal();
    if (Stage() == TreatmentType::SimultaneousVision) AlphaManager::IsEnable = true;
}

void QZController::SetTreatData() {
    if (Stage() == TreatmentType::SimultaneousVision) SetStaticSteroSideSimul();
    if (Stage() == TreatmentType::Stereopsis) SetStaticSteroOffset();
}

void QZController::SetStaticSteroSideSimul() {
    for (const auto& object : SteroController::Container2D) {
        // An Auto side is drawn anew on each call, so such an object can change eyes when
        // SetTreatData runs again; a fixed side stays.
        object->steroSide = object->steroSideSimul == SteroSide::Auto ? GenerateSteroSide() : object->steroSideSimul;
        if (object->SteroProto == SteroProtoType::Text) object->node().Get<Text>().color = colors::kWhite;
    }
}

void QZController::SetStaticSteroOffset() {
    checkData = TreatManager::AdjustSetting("stereopsischeck");
    // The frame's reset leaves the step at 0, with which each generated disparity would be the
    // same.
    if (treat2d == 0) treat2d = kDefaultDisparityStep;
    for (const auto& object : SteroController::Container2D) {
        if (object->steroObjectType == SteroObjectType::Background) object->offset = StereopsisCheck::OFFSET_BG;
        if (object->steroObjectType != SteroObjectType::Normal) continue;
        if (object->UseSteroOffset) {
            object->offset = object->steroOffset;
        } else {
            object->offset = GenerateSteroOffset();
            // GenerateSteroOffset has already advanced the counter, so neighbouring objects lie
            // two steps apart. From a counter of 0, with disPix 10 and a step of 2, they get -10,
            // -14 and -18.
            ++treat2n;
        }
    }
    // Texts come last and replace what the first loop gave them. Their steroOffset counts even
    // without UseSteroOffset, and 0 means that one is generated.
    for (const auto& object : SteroController::Container2D)
        if (object->SteroProto == SteroProtoType::Text)
            object->offset = object->steroOffset != 0 ? object->steroOffset : GenerateSteroOffset();
}

void QZController::SetTreatDataOne(Stero2D& object) {
    if (Stage() == TreatmentType::SimultaneousVision) SetTreat0EyeStateOne(object);
    if (Stage() == TreatmentType::Stereopsis) SetTreat2OffsetOne(object);
}

void QZController::SetTreat0EyeStateOne(Stero2D& object) {
    object.UseSteroSideSimul = true;
    // Copied as it stands, with no random draw, so whoever makes the object sets steroSideSimul
    // first.
    object.steroSide = object.steroSideSimul;
}

void QZController::SetTreat2OffsetOne(Stero2D& object) {
    // With this flag set, a later SetStaticSteroOffset also keeps the object's own disparity and
    // does not use up a count for it.
    object.UseSteroOffset = true;
    object.offset = object.steroOffset;
}

SteroSide QZController::GenerateSteroSide() { return Random().Range(0, 2) == 1 ? SteroSide::Right : SteroSide::Left; }

float QZController::GenerateSteroOffset() {
    if (!checkData) LoadCheckData();
    // Takes the present count and stores the next one. With disPix 10 and a step of 2 the calls
    // give -10, -12 and so on down to -42 at count 16; the next count is 2, which gives -14.
    const int count = std::exchange(treat2n, treat2n >= kLastCount ? kFirstRepeatedCount : treat2n + 1);
    return -(checkData.value().disPix + count * treat2d);
}

void QZController::UpLTSOffset(float offset) {
    for (const auto& object : SteroController::Container2D) {
        // Shifts add up over calls, while backgrounds are put back to their fixed offset and do
        // not move along.
        if (object->steroObjectType == SteroObjectType::Normal) object->offset += offset;
        if (object->steroObjectType == SteroObjectType::Background) object->offset = StereopsisCheck::OFFSET_BG;
    }
}

SteroUI& QZController::CreateUI(Node object) { return object.GetOrAdd<SteroUI>(); }
Stero2D& QZController::Create2D(Node object) { return object.GetOrAdd<Stero2D>(); }

void QZController::SetOffsetString0() {
    UI->parameters->contrast.value->text = AlphaManager::OutputString();
    UI->parameters->contrast.level->text = AlphaManager::OutputLevelString();
}

void QZController::SetOffsetString1() { UI->parameters->vergence.value->text = Instance->move->OutPutString02(); }

void QZController::SetOffsetString2() {
    const ParameterBoxes::Box& box = UI->parameters->disparity;
    // A disparity equal to the start is level 1, and each pixel less adds two levels: a start of
    // -20 and a disparity of 17 px give 7.
    const float level = (std::abs(StereopsisCheck::OFFSET_START) - changeDisPix) * 2 + 1;
    box.value->text =
        TreatManager::DegToStringInStero(TreatManager::UnitToDegInStero(changeDisPix, StereopsisCheck::OFFSET_BG));
    box.level->text = TrLabel("难度等级") + ToText(level);
    box.root.Show();
}

void QZController::FlushE() {
    // Replaces the data that LoadCheckData read for the stage, so the acuities used below come
    // from this setting.
    checkData = TreatManager::AdjustSetting("visualchack");
    VisualCheck& chart = *VisualCheck::Instance;
    chart.distance = ViewingDistanceMetres();
    chart.RefreshList();

    const auto plan = TreatManager::GetTreatInfoByStage(TreatManager::currentStage);
    // With no plan for the stage, the left eye's acuity is used.
    const std::string& acuity = plan && TrainsRightEye(*plan) ? checkData->er : checkData->el;
    // A line with a w_pixel of 50 and a visionValue of 1 gives a band of 10.
    SteroController::bandWidth = chart.LineOf(acuity).w_pixel / 5 * GameParam::visionValue;
}

int QZController::ScreenEx() {
    struct Shape {
        float aspect;
        const char* name;
    };
    constexpr Shape kShapes[] = {{16 / 9.f, "16 :9"}, {16 / 10.f, "16 :10"}, {4 / 3.f, "4 :3"}};
    const auto away = [](const Shape& shape) { return std::abs(shape.aspect - Screen::aspect()); };
    // A screen of no size has no aspect, and is near none of them.
    for (size_t shape = 0; shape < std::size(kShapes); ++shape)
        if (std::ranges::all_of(kShapes, [&](const Shape& other) { return away(kShapes[shape]) <= away(other); })) {
            Log::Info(std::string("屏幕比例") + kShapes[shape].name);
            return static_cast<int>(shape);
        }
    Log::Info("屏幕比例 其他");
    return kOtherShape;
}

void TreatmentModeTemplate(Node root) {
    root.With<AlphaManager>().With<VisualCheck>().With<AllCheck>();
    auto& move = root.Add<MoveManager>();
    auto& controller = root.Add<QZController>();
    // ChangeTreat and the vergence label reach the trainer through this reference without testing
    // it.
    controller.move = move;
    // Small and faint in the bottom left corner, under the frame's boxes, and no target of presses.
    const Node canvas = widgets::ShellCanvas(root, "Canvas", widgets::order::kFrame - 2);
    // OnFrame writes to this label once a second without testing for it.
    controller.text = widgets::Label(canvas, "Fps", "", {8, 2, 160, 24, anchor::kBottomLeft},
                                     {.size = 18,
                                      .color = palette::kWhite.WithAlpha(0.7f),
                                      .align = widgets::Align::Left,
                                      .bold = false,
                                      .outline = palette::kNight.WithAlpha(0.5f)});
    controller.text->raycastTarget = false;
}

}  // namespace orvanta
