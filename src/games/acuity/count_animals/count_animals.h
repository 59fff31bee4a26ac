#pragma once

#include "games/kit/score.h"
#include "games/kit/stimulation.h"

namespace orvanta::count_animals {

/// Shows a herd of one animal and five numbers, of which one is its count.
class Counting : public Component {
public:
    Node animal_group, blackPanel;
    /// Each has the child "Text" and a body, which lets it fall once it was the right one.
    std::vector<Node> buttons;

    void CheckAnswer(Node button);

private:
    void OnStarted() override;
    void NextGame();
    void ShowHerd();
    Routine GotoNextGame(Node fallen);

    int rightAnswer_ = 0;
    kit::Score score_{kit::Score::Floor::Zero};
};

}  // namespace orvanta::count_animals
