/*
 * Plays films inside a training scene and keeps the training clock in step with them. `PlayVideo`
 * prepares a film, the player's callback starts it together with the clock and the trainer, and a
 * check in each frame moves the progress bar and asks the browser to go on when the film ends.
 * Preparing and seeking share one watch, which shows a loading message only if they take long. The
 * volume slider and the picture's size work on stored settings, so they carry over from one scene
 * to the next.
 */
#include "mainscene/video/video_training.h"

#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "mainscene/video/video_browser.h"
#include "stereo/shaders.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta {
namespace {

// Seconds. A film counts as finished within the end margin, since its time need not reach the
// length exactly: one of 16 s ends at 15.9 s.
constexpr float kIdleTime = 5, kSeekCondition = 1, kEndMargin = 0.1f;
/// The bar's place when it has slid below the screen.
constexpr float kMenuAway = -(kMenuBarBottom + kMenuBarHeight);
// The name under which the delayed message is scheduled and cancelled.
constexpr const char* kSeekWatch = "seek watch";

constexpr const char* kWidthKey = "video_sizeDelta_width";
constexpr const char* kHeightKey = "video_sizeDelta_height";
const Vec2 kFirstSize{960, 740};
// Units, and units per second.
constexpr float kSmallestSide = 100, kResizeSpeed = 150;

MoveManager& Trainer() { return *QZController::Instance->move; }

// Cuts off fractions: 3725.9 s gives 01:02:05.
std::string ClockText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

void RestartVergenceRun() {
    QZController::StartTime();
    Trainer().RestartCycle();
}

void QZVideo::OnCreated() {
    QZController::InitUI();
    UIFrame& frame = *QZController::UI;
    // Everything is switched off first, then the two wanted parts on. The other order would lose
    // them.
    frame.SetAllEnables(false);
    frame.EnableCloseBtn = true;
    frame.EnableStopTips = true;
    QZController::LoadCheckData();

    player->prepareCompleted.Add([this] { OnPrepared(); });
    player->seekCompleted.Add([this] { EndSeekWatch(); });
    player->errorReceived.Add([this](const std::string& error) {
        EndSeekWatch();
        // In fusion `PlayVideo` has already started the clock before the film is ready, so a
        // failure has to stop it.
        QZController::StopTime();
        ShowPlaying(false);
        MessageBox::ShowMessageBox(error, {}, {}, MessageBox::Style::OKAndClose);
    });
    player->SetVolume(Edata::GetFloat("Sound_BG", 0));
    ShowPlaying(false);
    // Stays disabled until the first film has been prepared.
    btnToggleStart->interactable = false;
    idleTimeRemain_ = kIdleTime;
}

void QZVideo::OnStarted() {
    if (curr_model == VideoMode::Stimulation) SteroController::bandAlpha = 0;  // its bands lie beside the film
    if (curr_model == VideoMode::Simultaneous) AlphaManager::Init();
    SetMat();
    Trainer().pause = true;
}

// Sets up backgrounds, canvases and materials for the stage. It runs at the start, for each film
// and when the view is switched, so it has to set both states of what it changes.
void QZVideo::SetMat() {
    SteroController::steroType = stereo_type::kOnBlack;
    SteroColor::Change(stereo_type::kOnBlack, SteroController::modelType);
    // Outside stimulation this background is hidden, but `OnShowHideBGClick` can bring it up, and
    // it is then grey.
    const float grey = curr_model == VideoMode::Stimulation ? 1 : GameParam::video_bg_gray;
    imageBGWhite.SetActive(curr_model == VideoMode::Stimulation).Get<Image>().color = {grey, grey, grey};
    imageBG.SetActive(curr_model == VideoMode::Fusion || curr_model == VideoMode::Stereopsis);

    const bool twoViews = curr_model == VideoMode::Stereopsis && showsTwoViews_;
    Canvas2DVideo.SetActive(!twoViews);
    Canvas3DVideo.SetActive(twoViews);
    if (curr_model == VideoMode::Simultaneous) {
        AlphaManager::IsEnable = true;
        rawImage->material = Material::Create(shaders::kFilm);
    } else if (twoViews) {
        SteroController::ChangeNone();  // the film carries its own two views
        rawImage3D->material = Material::Create(shaders::kFilm);
        rawImage3D->material->Set("_Views", 2);
    } else {
        SteroController::GameCanvas = Canvas2DVideo.Get<Canvas>();
        if (curr_model == VideoMode::Stimulation)
            QZController::ChangeTreat(TreatmentType::VisualFineness);
        else
            QZController::ChangeTreatToCurrent();
    }
    QZController::UI->CloseLTSParamRect();
    QZController::UI->RHSButtons.Hide();
}

void QZVideo::PlayVideo(const std::string& url, FilmKind kind) {
    player->Prepare(url);
    BeginSeekWatch();
    // Another kind says nothing about the views and keeps the current choice.
    if (kind == FilmKind::Plain || kind == FilmKind::Stereo) showsTwoViews_ = kind == FilmKind::Stereo;
    SetMat();
    if (curr_model == VideoMode::Fusion) RestartVergenceRun();
}

void QZVideo::OnPrepared() {
    EndSeekWatch();
    btnToggleStart->interactable = true;
    OnBtnToStart();
}

void QZVideo::ShowPlaying(bool playing) {
    btnToggleStart->node().SetActive(!playing);
    btnToggleStop->node().SetActive(playing);
}

void QZVideo::OnBtnToStart() {
    player->Play();
    // If the player did not start, the clock and the trainer stay as they were.
    if (!player->playing()) return;
    QZController::StartTime();
    Trainer().pause = false;
    ShowPlaying(true);
}

void QZVideo::OnBtnToPause() {
    player->Pause();
    QZController::StopTime();
    Trainer().pause = true;
    ShowPlaying(false);
}

// Unlike a pause, this leaves the clock and the trainer alone.
void QZVideo::OnBtnStopClick() {
    player->Stop();
    ShowPlaying(false);
}

void QZVideo::OnSliderProgressValueChanged(float share) {
    // `FollowFilm` moves the same slider in each frame. Only a change made with the pointer down
    // may seek.
    if (!Input().PointerDown() || !player->canSeek()) return;
    player->Seek(player->length() * share);
    BeginSeekWatch();
}

void QZVideo::ChangeVol(float volume) {
    Edata::SetData("Sound_BG", ToText(volume));
    player->SetVolume(volume);
}

// Shows only in stereopsis, and lasts until a film of a known kind is played.
void QZVideo::OnVideoTypeClick() {
    showsTwoViews_ = !showsTwoViews_;
    SetMat();
}

void QZVideo::OnShowHideBGClick() {
    imageBG.SetActive(!imageBG.activeSelf());
    // Reads the state just changed, so one of these two backgrounds is on and the other off.
    imageBGWhite.SetActive(!imageBG.activeSelf());
    imageBG3D.SetActive(!imageBG3D.activeSelf());
}

void QZVideo::OnRotateTipEnter() { rotateTip.Show(); }
void QZVideo::OnRotateTipLeave() { rotateTip.Hide(); }

void QZVideo::OnFrame() {
    if (player->playing()) FollowFilm();
    WatchIdle();
    for (const auto& picture : {rawImage, rawImage3D})
        if (picture->material)
            picture->material->Set("_ColorLeft", SteroColor::ColorLeft).Set("_ColorRight", SteroColor::ColorRight);
}

void QZVideo::FollowFilm() {
    textPlayTime->text = ClockText(player->time()) + "/" + ClockText(player->length());
    // Avoids a division by zero while the length is unknown.
    if (player->length() <= 0) return;
    // During a seek the bar stays where the user put it.
    if (!isSeeking_) sliderProgress->value = player->time() / player->length();
    if (player->length() > player->time() + kEndMargin) return;
    // Stops before the browser is told, because the browser may start the next film at once and a
    // later stop would end that one.
    OnBtnStopClick();
    browser->OnVideoFinish();
}

void QZVideo::WatchIdle() {
    const InputState& input = RawInput();
    const bool active = input.AnyKeyDown() || input.PointerHeld() || input.pointerDelta() != Vec2{};
    idleTimeRemain_ = active ? kIdleTime : idleTimeRemain_ - Time::kFixedStep;
    // Goes on only when the idle state flips, so the slide starts once and not in every frame.
    if (std::exchange(isIdle_, idleTimeRemain_ < 0) == (idleTimeRemain_ < 0)) return;
    Tween::KillAll(menu);
    // Away is -(190 + 176) = -366.
    Tween(menu).MoveY(isIdle_ ? kMenuAway : 0, 1).With(Ease::OutExpo).Unscaled();
}

void QZVideo::BeginSeekWatch() {
    // A new seek restarts the wait instead of adding a second message.
    EndSeekWatch();
    isSeeking_ = true;
    const auto tell = [this] {
        messagePrepare_ = MessageBox::ShowMessageBox("正在加载视频数据中...", {}, {}, MessageBox::Style::OK,
                                                     MessageBox::MessageLavel::Info);
    };
    After(kSeekCondition, tell, kSeekWatch);
}

void QZVideo::EndSeekWatch() {
    isSeeking_ = false;
    CancelCalls(kSeekWatch);
    // The message may never have been shown, if the wait ended within a second.
    MessageBox::Close(messagePrepare_);
}

void VideoController::OnCreated() {
    slider_sound->onValueChanged.Add([this](float volume) { ChangeVol(volume); });
}

void VideoController::OnEnabled() {
    Log::Info("VideoController: the volume is shown");
    slider_sound->value = Edata::GetFloat("Sound_BG", 0);
}

void VideoController::ChangeVol(float volume) {
    Edata::SetData("Sound_BG", ToText(volume));
    if (videoPlayer) videoPlayer->SetVolume(volume);
}

void MaterialSetter::OnCreated() {
    const Vec2 stored{Preferences::GetFloat(kWidthKey), Preferences::GetFloat(kHeightKey)};
    // Used only if both sides are positive.
    size_ = stored.x > 0 && stored.y > 0 ? stored : kFirstSize;
}

void MaterialSetter::OnLateFrame() {
    const Vec2 changed = size_ + direction * kResizeSpeed * Time::delta();
    // Growing has no limit. Shrinking stops before the shorter side would fall below 100, so the
    // first size ends near 320 by 100.
    if (direction > 0 || (direction < 0 && std::min(changed.x, changed.y) >= kSmallestSide)) {
        size_ = changed;
        Preferences::SetFloat(kWidthKey, size_.x);
        Preferences::SetFloat(kHeightKey, size_.y);
    }
    // The film keeps its proportions inside that size.
    for (const auto& picture : pictures) {
        Vec2 film = picture->texture->size();
        // Two views lie side by side in the texture, so one view is half as wide.
        if (picture->material) film.x /= picture->material->GetFloat("_Views");
        // The smaller ratio fits both sides: a film of 1280 by 720 within 960 by 740 is scaled by
        // 0.75 to 960 by 540.
        picture->node().Size(film * std::min(size_.x / film.x, size_.y / film.y));
    }
}

}  // namespace orvanta
