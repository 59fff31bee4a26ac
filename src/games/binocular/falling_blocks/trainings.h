#pragma once

#include "blocks_menu.h"

namespace orvanta::falling_blocks {

/// What a stage makes of the game.
class Training : public Component {
public:
    Training(BlocksGame& game, BlocksMenu& menu) : game_(game), menu_(menu) {}

protected:
    /// Applies the stage to the rig, and aims the rig at the well.
    void BeginOnRig() const;

    Ref<BlocksGame> game_;
    Ref<BlocksMenu> menu_;
};

/// Each piece belongs to one eye for good. Cleared rows raise the dimmed eye's contrast; the records stay on the
/// device.
class SimultaneousTraining : public Training {
public:
    using Training::Training;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnLanded(int rows);
    void SaveData() const;

    int downCount_ = 0;
};

/// The two eyes' pictures drift apart and together, and every cleared row is a right answer.
class FusionTraining : public Training {
public:
    using Training::Training;

    /// The patient has seen one picture become two.
    static void SmalieClick();

private:
    void OnCreated() override;
    void OnStarted() override;
};

/// Both eyes see everything, over gratings.
class StimulationTraining : public Training {
public:
    using Training::Training;

private:
    void OnCreated() override;
};

}  // namespace orvanta::falling_blocks
