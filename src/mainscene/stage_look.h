#pragma once

#include <array>

#include "core/look/palette.h"

namespace orvanta {

/// How a kind of training presents itself on the main screen.
struct StageLook {
    const char* name;
    const char* picture;
    Color color;
    /// Spoken as its game list opens.
    const char* entryPrompt;
};

/// By treatment type.
inline constexpr std::array<StageLook, 5> kStageLooks{{
    {"同时视", "lobby/simultaneous", palette::kBlue, "进入同时视"},
    {"融合视", "lobby/fusion", palette::kTeal, "进入融合视"},
    {"立体视", "lobby/stereopsis", palette::kPurple, "进入立体视"},
    {"视觉精细", "lobby/fineness", palette::kOrange, "进入视觉精细"},
    {"视觉刺激", "lobby/stimulation", palette::kPink, "进入视觉刺激"},
}};

}  // namespace orvanta
