/*
 * Runs the map between levels: it shows which levels are open or done, starts the chosen one and
 * switches the detective. Progress is one number in Edata, from which the buttons are set whenever
 * the map is enabled. Play stores the level before it shows the game, because the game reads it on
 * being enabled.
 */
#include "level_map.h"

#include "case.h"

namespace orvanta::star_detective {

void stardetectiveUI::OnStarted() {
    SteroController::GameCanvas = uiCanvas;
    QZController::ChangeTreatToCurrent();
    QZController::UI->EnableGuanKaText = false;
    QZController::UI->EnableScoreText = false;
    QZController::InitUI();
    ShowRole();
}

// With stardetective_level_max at 3, levels 0 to 2 are done, level 3 is open but not done, and
// levels 4 to 9 are locked.
void stardetectiveUI::OnEnabled() {
    for (int level = 0; level < kLevels; ++level) {
        Button& button = *allLevelBtns[level];
        button.interactable = level <= Edata::stardetective_level_max;
        button.node().Find("Lock").SetActive(!button.interactable);
        button.node().Find("Done").SetActive(level < Edata::stardetective_level_max);
    }
}

void stardetectiveUI::Play(int level) {
    Edata::stardetective_level = level;
    QZController::StartTime();
    game.Show();
    node().Hide();
}

void stardetectiveUI::ChangeRole() {
    roleIndex_ = 1 - roleIndex_;
    ShowRole();
}

void stardetectiveUI::ShowRole() {
    constexpr const char* kRoleNames[] = {"侦探小星", "侦探小月"};
    role.ChildAt(roleIndex_).Show();
    role.ChildAt(1 - roleIndex_).Hide();
    role.Find("RoleName").Get<Text>().text = Tr(kRoleNames[roleIndex_]);
}

}  // namespace orvanta::star_detective
