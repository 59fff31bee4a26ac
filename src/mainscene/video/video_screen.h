#pragma once

#include "core/dialogs/message_box.h"
#include "mainscene/video/video_mode.h"

namespace orvanta {

/// Hands a film training to the desktop's projection screen, and feeds it the stage's parameters.
class VideoScreen : public Component {
public:
    static inline bool isStarted = false;

    explicit VideoScreen(VideoMode mode) : mode_(mode) {}

    /// What the projection button does for now: it says that the feature is still to come.
    static void StartTrain();
    /// Does nothing without a projection library.
    void StartTrainWin();
    static void ExitTrain();

private:
    void OnFrame() override;
    void OnDestroyed() override;

    void RegisterCallbacks();
    void SendParameters() const;
    void FeedFusion() const;
    void FeedBands();

    VideoMode mode_;
    Ref<MessageBoxUnit> message_;
    int curr_band_ = 1, curr_band_color_ = 0;
    float time_band_ = 0;
};

}  // namespace orvanta
