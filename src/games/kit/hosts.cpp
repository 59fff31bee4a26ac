/*
 * Copies a game's template below its host at the one moment chosen when the host was made, and
 * shows another object after a delay.
 */
#include "games/kit/hosts.h"

namespace orvanta::kit {

void GameHost::OnCreated() {
    if (moment_ == Moment::Creation) Load();
}

void GameHost::OnStarted() {
    if (moment_ == Moment::FirstFrame) Load();
    if (moment_ == Moment::EndOfFirstFrame) Start(LoadAtEndOfFrame());
}

Routine GameHost::LoadAtEndOfFrame() {
    co_await EndOfFrame();
    Load();
}

void NewTest01::OnStarted() {
    After(0.5f, [this] { uiController.Show(); });
}

}  // namespace orvanta::kit
