/*
 * Ties each training button to its pointing hand and hides the button that fuseType rules out.
 * Choose hides both hands before it shows one, so two never show together.
 */
#include "treatment/eye_components/side_choice.h"

#include "core/server/game_param.h"
#include "core/settings/edata.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"

namespace orvanta {

// Values of `GameParam::fuseType`; any other allows both.
constexpr int kOnlyDivergence = 0, kOnlyConvergence = 1;

void ChoneBtn::OnCreated() {
    btnSanKai.Get<Button>().onClick.Add(*this, [this] { Choose(handSanKai); });
    btnJiHe.Get<Button>().onClick.Add(*this, [this] { Choose(handJiHe); });
    HideHand();
}

void ChoneBtn::OnStarted() {
    // With fuseType 0 only btnSanKai stays, with 1 only btnJiHe, with 2 both.
    btnSanKai.SetActive(GameParam::fuseType != kOnlyConvergence);
    btnJiHe.SetActive(GameParam::fuseType != kOnlyDivergence);
}

void ChoneBtn::HideHand() {
    handSanKai.Hide();
    handJiHe.Hide();
}

void ChoneBtn::Choose(Node hand) {
    HideHand();
    hand.Show();
    if (audioClick) PlaySound(audioClick, Edata::VolSound());
}

}  // namespace orvanta
