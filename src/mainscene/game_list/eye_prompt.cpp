/*
 * Announces what the patient must do before training starts: put on coloured glasses at a
 * binocular stage, or cover one eye at another. TipsEyeRule2 spends a one-shot flag, finds the
 * stage's plan and takes a prompt from one of two selectors, either of which may answer with null
 * for silence. The text goes to a message box together with PlayTipAudio as its callback, which
 * plays the stage's own entry prompt.
 */
#include "core/dialogs/message_box.h"
#include "core/localisation/tips_controller.h"
#include "core/server/game_param.h"
#include "mainscene/game_list/game_list.h"
#include "mainscene/main_scene.h"
#include "mainscene/stage_look.h"
#include "stereo/stereo_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

struct Prompt {
    const char* shown;
    // Defaults to the shown text, so a second string is needed only where the shown one carries
    // colour tags that must not be read aloud.
    const char* spoken = shown;
};

/// By the model of the glasses.
constexpr Prompt kGlasses[] = {
    {"请配戴<color=blue>右蓝</color><color=red>左红</color>3D眼镜进行训练", "请佩戴右蓝左红3D眼镜进行训练"},
    {"请配戴<color=red>右红</color><color=blue>左蓝</color>3D眼镜进行训练", "请佩戴右红左蓝3D眼镜进行训练"},
    {"请配戴<color=green>右绿</color><color=red>左红</color>3D眼镜进行训练", "请佩戴右绿左红3D眼镜进行训练"},
    {"请配戴<color=red>右红</color><color=green>左绿</color>3D眼镜进行训练", "请佩戴右红左绿3D眼镜进行训练"},
};
constexpr Prompt kRightEye{"开始右眼训练（请遮盖左眼）"};
constexpr Prompt kLeftEye{"开始左眼训练（请遮盖右眼）"};
constexpr Prompt kBothEyes{"开始双眼训练（双眼同时）"};

const Prompt* GlassesPrompt() {
    const bool fromLobby = MainScene::fromState == MainScene::kLobby && MainScene::toState == MainScene::kGameList;
    const int model = SteroController::modelType;
    const bool filterGlasses = SteroController::deviceType <= 1;
    // The range check comes before the indexing: with four entries, model 3 takes the last one and
    // model 4 gives null.
    return fromLobby && filterGlasses && model >= 0 && model < std::ssize(kGlasses) ? &kGlasses[model] : nullptr;
}

const Prompt* CoverPrompt(const TreatManager::TreatPlan& project) {
    const std::string& rule = project.trainEyeType;
    // Training in turn follows the completed status: no eye done asks for the right, right eye
    // done asks for the left, and another status gives null.
    const bool inTurn = rule == eye_rule::kRightThenLeft;
    if (rule == eye_rule::kRight || (inTurn && project.eyeCompletedStatus == eye_rule::kNoEyeDone)) return &kRightEye;
    if (rule == eye_rule::kLeft || (inTurn && project.eyeCompletedStatus == eye_rule::kRightEyeDone)) return &kLeftEye;
    return rule == eye_rule::kBoth ? &kBothEyes : nullptr;
}

}  // namespace

void Lobby2::TipsEyeRule2() {
    // The flag is cleared before the later checks, so a call that finds no plan or no prompt uses
    // it up too.
    if (!std::exchange(GameParam::IsTipsEyeRule, false)) return;
    const auto* project = TreatManager::GetTreatInfoByStage(TreatManager::currentStage);
    if (!project) return;

    const bool binocular = IsBinocularStage(TreatManager::currentStage);
    // Made while the child puts the glasses on, so that the first game opens as quickly as the later ones.
    if (binocular) SteroController::PrepareEyePictures();
    const Prompt* prompt = binocular ? GlassesPrompt() : CoverPrompt(*project);
    if (!prompt) return;
    MessageBox::ShowMessageBox(prompt->shown, PlayTipAudio);
    TipsController::Play(prompt->spoken);
}

void Lobby2::PlayTipAudio() {
    const int stage = TreatManager::currentStage;
    if (stage >= 0 && stage < kStageCount) TipsController::Play(kStageLooks[stage].entryPrompt);
}

}  // namespace orvanta
