#pragma once

#include "fisher.h"
#include "games/kit/score.h"

namespace orvanta::fishing_by_type {

/// Asks for one type of fish after another, level by level, for as long as the play time lasts.
class FishingGame : public Component {
public:
    Ref<Fisher> fisher;
    Ref<Image> wantedPicture;
    Ref<Text> GoalText;
    /// The tally, by type.
    std::vector<Ref<Text>> txtFishScore;
    Node goanswerParent, goBtnNext;

    void BtnNext();
    int fishanswer() const { return fishanswer_; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void StartGame(bool isActive);
    void DrawWantedType();
    void Catch(int type);
    void ShowTally(int type);

    bool isGameStart_ = false;
    float gameTimer_ = 180;
    int level_ = 0;
    /// The wanted catches that this level still needs.
    int missing_ = 3;
    int fishanswer_ = 0;
    kit::Score score_;
    std::array<int, std::size(kFishTypes)> caught_{};
};

}  // namespace orvanta::fishing_by_type
