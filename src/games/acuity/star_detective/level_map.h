#pragma once

#include "games/kit/game.h"

namespace orvanta::star_detective {

/// The trail of levels, which open one after the other, and the choice of detective.
class stardetectiveUI : public Component {
public:
    Ref<Canvas> uiCanvas;
    /// Each has the children "Done" and "Lock".
    std::vector<Ref<Button>> allLevelBtns;
    /// Its first two children are the detectives, and "RoleName" their name.
    Node role;
    Node game;

    void Play(int level);
    void ChangeRole();

private:
    void OnCreated() override { Edata::load_stardetective(); }
    void OnEnabled() override;
    void OnStarted() override;
    void ShowRole();

    int roleIndex_ = 0;
};

}  // namespace orvanta::star_detective
