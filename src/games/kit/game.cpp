/*
 * Small helpers over the frame, the stereo rig, sound and preferences, which hold no state of
 * their own.
 */
#include "games/kit/game.h"

#include "engine/platform/preferences.h"

namespace orvanta::kit {

void BeginTraining(Ref<Canvas> canvas) {
    SteroController::gameType = game_type::k2D;
    SteroController::GameCanvas = canvas;
    QZController::ChangeTreatToCurrent();
    QZController::InitUI();
    QZController::StartTime();
}

AudioSource& AddMusic(Node node, Asset<AudioClip> tune) {
    auto& source = node.Add<AudioSource>();
    // The volume is read once, when the tune is added.
    source.volume = Edata::VolBGM();
    return source.PlayLoop(std::move(tune));
}

Node CameraRig() {
    if (QZController::ZERO) return QZController::ZERO;
    return SteroController::_instance ? SteroController::_instance->node() : Node{};
}

void PlayEffect(const Asset<AudioClip>& sound, float pitch) { PlaySound(sound, Edata::VolSound(), pitch); }

int KeepBestScore(std::string_view key, int score) {
    const int best = Preferences::GetInt(key);
    // Only a higher score is written: with 40 kept, a 30 or another 40 stores nothing and returns
    // 40.
    if (score > best) Preferences::SetInt(key, score);
    return std::max(best, score);
}

}  // namespace orvanta::kit
