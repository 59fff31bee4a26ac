#pragma once

#include "games/kit/arrows.h"
#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::direction_pages {

/// A page of pictures whose directions are read off in turn, like an acuity chart. Every page is smaller.
class GameController : public Component {
public:
    /// In reading order. Each has the children "Picture" and "Mark".
    std::vector<Node> gameObjects;
    Node cursor, FanYe;
    Ref<Button> btnNextPage;
    Ref<Canvas> gameCanvas;

    void Answer(kit::Direction direction);
    void NextAddClick() { TurnTo(Jieduan_Score + 1); }
    void LastAddClick();

    kit::Direction wanted() const { return directions_[current_]; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void TurnTo(int page);
    void PointAt(size_t cell);

    std::vector<kit::Direction> directions_;
    size_t current_ = 0;
    int Jieduan_Score = 0;  ///< the page, from 1
    kit::Score score_{kit::Score::Floor::Zero};
    float timer_ = 180;
};

}  // namespace orvanta::direction_pages
