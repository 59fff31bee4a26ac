#pragma once

#include <span>

#include "mainscene/main_scene.h"
#include "treatment/treat_manager.h"

namespace orvanta {

class Image;
class Text;

/// The kinds of training that are left in today's plan, and how far the day has come.
class TrainingLobby : public Component {
public:
    /// The five buttons are its children, in lobby order.
    Node trainTypeButton;
    Node btnGoTrain;
    Node middleTip;
    Ref<Text> UserName, toDayfinishCount, totalCount, toDayProgress, text_distance;
    Ref<Image> progressBar;

    /// Shows the buttons of the open projects, with the present stage's chosen.
    void ShowPlan() const;
    void OnTrainTypeButtonClick(int stage) const;
    void Greet() const;
    /// Refreshes the day's texts.
    void MiddleTip() const;

    /// Whether the day's trainings were used up before this login.
    static bool IsAllOverOn1to2();
    /// These end the day or the training, at login and after a game, with a box that closes the application.
    void AllOverOn1to2() const;
    void AllOverOn4to2() const;
    /// At a login whose plan has nothing left, while the day has room for another training.
    void TrainingOverOn1to2() const;

private:
    void SetTrainTypeButton() const;
    void ChangeTrainTypeButton() const;
    void SetTodayProgress() const;
    void ReadDistance() const;
    void EndDay(int trainings, const char* message) const;
};

/// The whole percent of the plan's time that has been trained.
int TrainedPercent(std::span<const TreatManager::TreatPlan> plan);

TrainingLobby& BuildTrainingLobby(Node root, MainScene& scene);

}  // namespace orvanta
