#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace orvanta {

/// The best scores of the running game. It asks the server when it is first shown, and keeps its rows until reset.
class RankList : public Component {
public:
    /// The parent of the rows.
    Node objParent;
    /// Says that the server has no ranking for the game yet.
    Node emptyNotice;
    /// Closes the panel, for an owner that has paused the game itself. Without it, closing sets the time scale to 1.
    std::function<void()> close;

    void OnCloseClick();
    void ResetValue();

private:
    void OnEnabled() override;

    bool isLoaded_ = false;
};

/// Makes a hidden, modal rank panel that fills `parent` and carries a `RankList`.
Node RankDialog(Node parent, std::string name);

/// Places the canvas of a rank panel that a game carries itself, each time that it is shown.
class Rank : public Component {
    void OnEnabled() override;
};

}  // namespace orvanta
