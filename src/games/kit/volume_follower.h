#pragma once

#include "engine/audio/audio_source.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::kit {

/// Keeps the audio source of its object at the user's volume for music (`isBg`) or for effects.
class AudioColum : public Component {
public:
    explicit AudioColum(bool music) : isBg(music) {}

    bool isBg;

private:
    void OnFrame() override {
        node().Get<AudioSource>().volume = isBg ? FrameActions::sound_music() : FrameActions::sound_sound();
    }
};

}  // namespace orvanta::kit
