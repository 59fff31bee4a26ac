/*
 * Holds the behaviour common to both trainers: sprite lists, pickers, size, pause and the repeated
 * spoken tip. The buttons call in here, and the derived class supplies move() and the two Show
 * methods that put a chosen sprite on screen. The clock, the motion's pause flag and the switch
 * describe one state, so methods that restart the motion bring all three to running.
 */
#include "picture_trainer.h"

#include "core/bundles/bundle_unit.h"
#include "engine/ui/toggle.h"
#include "treatment/training_clock.h"

namespace orvanta::moving_picture {
namespace {

constexpr int kBackgrounds = 6, kPictures = 10;
constexpr float kSizePerSecond = 0.1f, kSmallestSize = 0.1f;
constexpr float kTipSecondsAfterRestart = 15;
constexpr char kTip[] = "当一幅图变成两幅图时请点击笑脸";

}  // namespace

PictureTrainer::PictureTrainer(float size) : scaler(size) {
    // File numbers start at 1 and list indexes at 0, so GetBg(4) shows bg5.
    for (int n = 1; n <= kBackgrounds; ++n)
        bgs.push_back(BundleUnit::LoadBundle<Sprite>(fmt::format("Assets/Res/Img/0/bg{}_3dyd_00102.png", n)));
    for (int n = 1; n <= kPictures; ++n)
        fronts.push_back(BundleUnit::LoadBundle<Sprite>(fmt::format("Assets/Res/Img/0/qg{}_3dyd_001.png", n)));
}

void PictureTrainer::ShowFrame() {
    QZController::UI->SetAllEnables(false);
    QZController::InitUI();
}

void PictureTrainer::BtnSanKaiJiHeClick() {
    QZController::StartTime();
    // The interval starts at 30 seconds and stays at 15 from the first restart on.
    tips_time_ = kTipSecondsAfterRestart;
    tips_time_curr_ = 0;
    move().RestartCycle();
    toggleStart->SetOn(true);
    TipsController::Play(kTip);
}

void PictureTrainer::SmalieClick() {
    move().ButtonReset();
    move().StartQueue();
    move().pause = false;
    QZController::StartTime();
    toggleStart->SetOn(true);
}

void PictureTrainer::ToogleStartValueChanged(bool on) const {
    kit::PlayEffect("sfx/click");
    on ? QZController::StartTime() : QZController::StopTime();
    move().pause = !on;
}

void PictureTrainer::BgBtn() const {
    bgImg.SetActive(!bgImg.activeSelf());
    qgImg.Hide();
}

void PictureTrainer::QgBtn() const {
    qgImg.SetActive(!qgImg.activeSelf());
    bgImg.Hide();
}

void PictureTrainer::GetBg(int index) {
    // An index outside the list throws here, before the picker closes.
    ShowBackground(bgs.at(index));
    bgImg.Hide();
}

void PictureTrainer::GetSprite(int index) {
    ShowPicture(fronts.at(index));
    qgImg.Hide();
}

void PictureTrainer::Resize(int direction) {
    // Scaled by frame time, so the speed does not depend on the frame rate: 0.8 to 0.1 takes seven
    // seconds.
    scaler = std::max(scaler + direction * kSizePerSecond * Time::delta(), kSmallestSize);
}

void PictureTrainer::OnLateFrame() {
    // The time is added in the second operand, so it does not advance while IsPLAY is false.
    if (!FilePath::IsPLAY || (tips_time_curr_ += Time::delta()) < tips_time_) return;
    tips_time_curr_ = 0;
    TipsController::Play(kTip);
}

void TuXiang3DYDManager::OnStarted() {
    ShowFrame();
    kit::BeginTraining(node().Get<Canvas>());
    QZController::UI->RHSButtons.Hide();  // ours also end a pause
}

void TuXiang3DYDManager::OnFrame() {
    // If both buttons are held, growing wins.
    Resize(isDoingBigger ? 1 : isDoingSmaller ? -1 : 0);
    icon->node().SetScale(scaler);
}

}  // namespace orvanta::moving_picture
