#pragma once

#include "games/kit/fusion_trials.h"
#include "games/kit/score.h"
#include "games/kit/verdict_sign.h"

namespace orvanta::same_animal {

/// While the trainer runs its endless cycle, the patient finds the middle animal among the six around it.
class GameController_zhaoxiangtong : public Component {
public:
    Ref<Canvas> canvas;
    std::vector<Ref<Image>> animalObjList;
    Ref<Image> centerAnimal;
    Ref<kit::VerdictSign> verdict;

    void Answer(int place);
    /// Starts afresh, with the answers counting for this side.
    void Restart(MoveManager::Model side);
    void SmalieClick();

private:
    void OnStarted() override;
    void OnFrame() override;
    void RefreshAnimal();

    Ref<MoveManager> move_;
    int rightPlace_ = 0;
    kit::Score score_{kit::Score::Floor::Zero};
    float time_ = 180;
};

}  // namespace orvanta::same_animal
