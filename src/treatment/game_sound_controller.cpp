/*
 * Listens to the frame's sound switch and sets the audio sources in its tree to the volumes stored
 * in Edata.
 */
#include "treatment/game_sound_controller.h"

#include "core/settings/edata.h"
#include "engine/audio/audio_source.h"
#include "mainscene/frame/ui_frame.h"
#include "treatment/qz_controller.h"

namespace orvanta {

void GameSoundController::OnCreated() {
    QZController::UI->stopBgSoundAction.Add(*this, [this](auto...) { OnSoundChange(); });
}

void GameSoundController::OnSoundChange() {
    Edata::_VolBGM = -1;
    const float music = Edata::GetFloat("Sound_BG", 0);
    const float effects = Edata::GetFloat("Sound_Sound", 0);
    // Looping alone marks a source as music, so a looping effect follows the music volume.
    for (AudioSource* source : node().FindAllInTree<AudioSource>(true)) source->volume = source->loop ? music : effects;
}

}  // namespace orvanta
