#pragma once

#include "engine/ui/pointer_events.h"
#include "mainscene/lobby/training_lobby.h"

namespace orvanta {

/// The button of one kind of training. Its child 0 is the chosen look, child 1 the normal one.
class TrainType : public Component {
public:
    TrainType(TrainingLobby& lobby, int stage) : lobby_(lobby), stage_(stage) {}

    void TrainTypeChange() const { lobby_->OnTrainTypeButtonClick(stage_); }

private:
    Ref<TrainingLobby> lobby_;
    int stage_;
};

/// Swaps two looks while the pointer is over its object.
class GoTrain : public Component, public HoverHandler {
public:
    Node Normal, Enter;

private:
    void OnPointerEnter(const PointerEvent&) override { ShowHover(true); }
    void OnPointerExit(const PointerEvent&) override { ShowHover(false); }
    void OnEnabled() override { ShowHover(false); }

    void ShowHover(bool hovered) const {
        Normal.SetActive(!hovered);
        Enter.SetActive(hovered);
    }
};

}  // namespace orvanta
