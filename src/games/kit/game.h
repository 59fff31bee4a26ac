#pragma once

// All that a usual game includes.

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/settings/edata.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

/// How most 2D games begin: puts the canvas on the rig, applies the stage, shows the frame and lets training time
/// count.
void BeginTraining(Ref<Canvas> canvas = {});

/// Loops a tune on the object, at the user's volume; the frame's music button mutes it.
AudioSource& AddMusic(Node node, Asset<AudioClip> tune);
/// Plays a sound once, at the user's volume.
void PlayEffect(const Asset<AudioClip>& sound, float pitch = 1);

/// The rig that carries the stereo cameras, for a game that moves or turns its view: the treatment's, else the
/// stereo controller's; none without either.
Node CameraRig();

/// Stores the score when it beats the one kept under `key`, and returns the better of the two.
int KeepBestScore(std::string_view key, int score);

}  // namespace orvanta::kit
