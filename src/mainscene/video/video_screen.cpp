/*
 * Runs a film training on the projection library's own screen. StartTrainWin registers the
 * callbacks and starts the library, which then asks for its parameters and reports when it is
 * shown, hidden or left. While isStarted holds, OnFrame feeds it the trainer's offsets or the next
 * band. The run ends through the exit callback, when the training time is used up, or when the
 * component is destroyed.
 */
#include "mainscene/video/video_screen.h"

#include "core/localisation/tips_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/projection_screen.h"
#include "engine/scene/time.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

// clang-format off
enum Parameter {
    MODEL = 1, LR = 2, SCALE = 3, BAND = 4, BR01_ALPHA = 6, BR02_OFFSET = 7, BR02_OFFSET_BG = 8, BAND_E = 9,
    BAND_TYPE = 12, BAND_COL_NUM = 13, LANG = 14
};
// clang-format on
enum CallbackSlot { kTest = 0, kShow = 1, kHide = 2, kExit = 3, kSetParam = 4, kEnterKey = 5, kButtonA = 9 };

constexpr float kScale = 0.65f, kStereoBackground = 20, kBandSeconds = 15;
constexpr int kBands = 8, kBandColours = 3;

// The pointer is null where no library is installed. StartTrainWin checks that; the other uses
// come only after a start.
ProjectionScreen& Library() { return *ProjectionScreen::installed; }
MoveManager& Trainer() { return *QZController::Instance->move; }

// The reset comes before the queue is started, so that the queue begins from the reset state.
void RestartFromHere() {
    Trainer().ButtonReset();
    Trainer().StartQueue();
    TipsController::Play("当一幅图变成两幅图时请点击笑脸");
}

}  // namespace

void VideoScreen::StartTrain() { MessageBox::ShowMessageBox("功能开发中，敬请期待"); }

void VideoScreen::StartTrainWin() {
    if (!ProjectionScreen::installed) return;
    if (mode_ == VideoMode::Fusion) {
        RestartVergenceRun();
        TipsController::StopPlay();
    }
    // Bands count from 1 and colours from 0.
    curr_band_ = 1;
    curr_band_color_ = 0;

    Library().GetHandle();
    // Must come before Start, so that the library finds its callbacks from the first moment.
    RegisterCallbacks();
    Library().Start();
    Library().ShowWindow(false);
    isStarted = true;
    message_ = MessageBox::ShowMessageBox("您正在使用投屏功能，如果想要退出此模式，请切换回桌面并按ESC键。", {}, {},
                                          MessageBox::Style::None, MessageBox::MessageLavel::Warn);
}

void VideoScreen::RegisterCallbacks() {
    // Without an answer of its own a callback returns the text that it was given.
    const auto on = [this](CallbackSlot slot, std::function<void()> action, const char* answer = nullptr) {
        // The library may keep a callback longer than this component lives. The Ref tells whether
        // it still exists, and the action, which may use this, is skipped if not. The answer is
        // kept as a bare pointer, so it has to be a string literal.
        Library().SetCallBack(slot, [=, self = Ref<VideoScreen>(this)](const std::string& text) -> std::string {
            if (self) action();
            return answer ? answer : text;
        });
    };
    const auto exit = [this] {
        // Cleared first, so that neither OnFrame nor ExitTrain calls on a library that has already
        // been left.
        isStarted = false;
        QZController::StopTime();
        Library().ShowWindow(true);
        MessageBox::Close(message_);
    };

    Library().SetCallBack(kTest, [](const std::string& text) {
        Log::Info("debug:" + text);
        return text + " ok";
    });
    // The training clock runs only while the projection is shown.
    on(kShow, QZController::StartTime);
    on(kHide, QZController::StopTime);
    on(kExit, exit, "1");
    // Parameters are sent when the library asks for them, not straight after the start.
    on(
        kSetParam, [this] { SendParameters(); }, "0");
    if (mode_ != VideoMode::Fusion) return;
    on(kEnterKey, RestartFromHere, "1");
    on(kButtonA, RestartVergenceRun, "1");
}

void VideoScreen::ExitTrain() {
    // The flag is cleared before the call, so a second ExitTrain, even one made during Exit, does
    // nothing.
    if (std::exchange(isStarted, false)) Library().Exit();
}

void VideoScreen::OnDestroyed() {
    ExitTrain();
    MessageBox::Close(message_);
}

void VideoScreen::SendParameters() const {
    constexpr const char* kChecks[] = {"simultaneousvisioncheck", "fusioncheck", "stereopsischeck", "visualchack"};
    // The names stand in the order of VideoMode, which counts from 1: Fusion is 2 and takes
    // kChecks[1].
    const AdjuectData check = TreatManager::AdjustSetting(kChecks[static_cast<int>(mode_) - 1]);
    ProjectionScreen& library = Library();
    library.SetParam(MODEL, static_cast<float>(mode_));
    switch (mode_) {
        case VideoMode::Simultaneous:
            library.SetParam(BR01_ALPHA, check.Alpha);
            library.SetParam(SCALE, kScale);
            library.SetParam(BAND_E, check.E);
            break;
        case VideoMode::Fusion:
            Trainer().OnState7.Clear();
            library.SetParam(SCALE, kScale);
            break;
        case VideoMode::Stereopsis:
            library.SetParam(SCALE, kScale);
            // The sign is turned: a disPix of 12 is sent as -12. Fusion sends no offset here, as
            // FeedFusion does so in each frame.
            library.SetParam(BR02_OFFSET, -check.disPix);
            library.SetParam(BR02_OFFSET_BG, kStereoBackground);
            break;
        case VideoMode::Stimulation:
            library.SetParam(BAND_E, SteroController::bandWidth);
            // The current band and colour are sent, not the first ones, so a repeated request does
            // not set the sequence back.
            library.SetModel(BAND, curr_band_);
            library.SetModel(BAND_COL_NUM, curr_band_color_);
            break;
    }
    if (mode_ != VideoMode::Stimulation) library.SetModel(LR, SteroController::modelType);
    library.SetParam(LANG, TipsController::IsEnglish() ? 2 : 1);
}

void VideoScreen::OnFrame() {
    if (!isStarted) return;
    // Checked before the feeding, so nothing more is sent once the time is up.
    if (TreatManager::UseTime <= 0) {
        ExitTrain();
        QZController::StopTime();
    } else if (mode_ == VideoMode::Fusion) {
        FeedFusion();
    } else if (mode_ == VideoMode::Stimulation) {
        FeedBands();
    }
}

void VideoScreen::FeedFusion() const {
    MoveManager& trainer = Trainer();
    Library().SetParam(BR02_OFFSET, trainer.offset);
    Library().SetParam(BR02_OFFSET_BG, trainer.offsetBG);
    // The keys are polled, so the press or the release is passed on in every frame, not just on a
    // change. In an automatic run the release is left out.
    if (Library().GetKeUpPress())
        trainer.BtnSanKaiDown();
    else if (!trainer.isAuto)
        trainer.BtnSanKaiUp();
    if (Library().GetKeDownPress())
        trainer.BtnJiHeDown();
    else if (!trainer.isAuto)
        trainer.BtnJiHeUp();
}

void VideoScreen::FeedBands() {
    if ((time_band_ += Time::delta()) < kBandSeconds) return;
    // Subtracting keeps the remainder: at 15.02 seconds 0.02 carries over, so the changes do not
    // drift.
    time_band_ -= kBandSeconds;
    // Band 8 is followed by 8 % 8 + 1 = 1, and colour 2 by 0. As 8 and 3 share no factor, all 24
    // pairs occur before one returns, after 24 * 15 = 360 seconds.
    Library().SetModel(BAND, curr_band_ = curr_band_ % kBands + 1);
    Library().SetModel(BAND_COL_NUM, curr_band_color_ = (curr_band_color_ + 1) % kBandColours);
    Library().SetModel(BAND_TYPE, Random().Range(0, 2));
}

}  // namespace orvanta
