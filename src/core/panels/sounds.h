#pragma once

#include <vector>

#include "core/settings/edata.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace orvanta {

/// Background music: one of the clips, picked anew each time that the object is shown.
class Sounds : public Component {
public:
    Ref<AudioSource> source;
    std::vector<Asset<AudioClip>> clips;

private:
    void OnEnabled() override {
        if (clips.empty()) return;
        source->volume = Edata::GetFloat("Sound_BG", 1);
        source->Play(Random().Pick(clips));
    }
};

}  // namespace orvanta
