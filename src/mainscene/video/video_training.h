#pragma once

#include "core/dialogs/message_box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/video/video_player.h"
#include "mainscene/video/video_mode.h"

namespace orvanta {

class VideoBrowser;

/// The control bar stands clear of the training-time card in the bottom right corner, which is 174 units high in
/// English, and slides below the screen when nothing is pressed for a while.
inline constexpr float kMenuBarBottom = 190, kMenuBarHeight = 176;

/// Shows a film in the manner of one stage; training time counts while it plays.
class QZVideo : public Component {
public:
    VideoMode curr_model = VideoMode::Simultaneous;
    Ref<VideoPlayer> player;
    Ref<VideoBrowser> browser;

    Node Canvas2DVideo, Canvas3DVideo, imageBG, imageBGWhite, imageBG3D;
    Ref<RawImage> rawImage, rawImage3D;
    Node menu;
    /// Says how to hold the tablet, while the pointer rests on its hint.
    Node rotateTip;
    Ref<Button> btnToggleStart, btnToggleStop;
    Ref<Slider> sliderProgress;
    Ref<Text> textPlayTime;

    void PlayVideo(const std::string& url, FilmKind kind);
    void OnBtnToStart();
    void OnBtnToPause();
    void OnBtnStopClick();
    void OnSliderProgressValueChanged(float share);
    /// For a volume slider of the player's own; the bar's is a `VideoController`.
    void ChangeVol(float volume);
    /// Switches between showing a film as plain and as 3D.
    void OnVideoTypeClick();
    void OnShowHideBGClick();
    void OnRotateTipEnter();
    void OnRotateTipLeave();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void SetMat();
    void OnPrepared();
    void ShowPlaying(bool playing);
    void FollowFilm();
    void WatchIdle();
    void BeginSeekWatch();
    void EndSeekWatch();

    bool showsTwoViews_ = false;
    float idleTimeRemain_ = 0;
    bool isIdle_ = false;
    bool isSeeking_ = false;
    Ref<MessageBoxUnit> messagePrepare_;
};

/// A volume slider for films. It is the music's volume, so it reads the stored one each time it is shown.
class VideoController : public Component {
public:
    Ref<Slider> slider_sound;
    /// May be absent.
    Ref<VideoPlayer> videoPlayer;

    void ChangeVol(float volume);

private:
    void OnCreated() override;
    void OnEnabled() override;
};

/// The size of the picture, which all film scenes share. It changes while a button is held.
class MaterialSetter : public Component {
public:
    std::vector<Ref<RawImage>> pictures;
    /// 1 while enlarging, -1 while shrinking.
    int direction = 0;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Vec2 size_;
};

}  // namespace orvanta
