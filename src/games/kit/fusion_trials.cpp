/*
 * Picks which side a fusion trial trains next, tells the limit that belongs to that side, and
 * builds the button for the answer.
 */
#include "games/kit/fusion_trials.h"

#include "core/server/game_param.h"

namespace orvanta::kit {

void TrialKinds::EnterTrainModel(MoveManager& move) {
    move.bl_SanKai = std::max(GameParam::bl_SanKai, 0);
    move.bl_JiHe = std::max(GameParam::bl_JiHe, 0);
    // With no share for either side each gets one, so the queue filled below is never empty when
    // its front is taken. Shares of 2 and 1 deal divergence twice, then convergence once; changed
    // shares reach the queue only after it runs out.
    if (move.bl_SanKai + move.bl_JiHe == 0) move.bl_SanKai = move.bl_JiHe = 1;
    if (trainModelQueue_.empty()) {
        trainModelQueue_.assign(move.bl_SanKai, MoveManager::Model::Divergence);
        trainModelQueue_.insert(trainModelQueue_.end(), move.bl_JiHe, MoveManager::Model::Convergence);
    }
    move.model = trainModelQueue_.front();
    trainModelQueue_.pop_front();
}

float LimitOffset(const MoveManager& move) {
    return move.model == MoveManager::Model::Divergence ? move.max_polymerization : -move.max_dispersed;
}

Button& SmileyButton(Node canvas, widgets::Action onClick) {
    const Image& face = widgets::Picture(canvas, "Smiley", "trials/smiley", {-60, 0, 170, 170, anchor::kRight});
    return widgets::Pressable(face.node(), std::move(onClick));
}

}  // namespace orvanta::kit
