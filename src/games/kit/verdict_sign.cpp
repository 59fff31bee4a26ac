/*
 * Builds both marks once, hidden, and on each answer plays the verdict's sound and shows one of
 * them for a moment.
 */
#include "games/kit/verdict_sign.h"

#include "games/kit/feedback.h"
#include "games/kit/game.h"

namespace orvanta::kit {

VerdictSign& VerdictSign::Add(Node canvas, Vec2 position) {
    const Node root = canvas.Child("Verdict").At(position);
    const auto mark = [root](const char* name, bool right) {
        return widgets::PopsUp(VerdictMark(root, name, right, {.rim = 170, .disc = 150, .mark = 100}).Hide());
    };
    auto& sign = root.Add<VerdictSign>();
    sign.correctImg = mark("Correct", true);
    sign.wrongImg = mark("Wrong", false);
    return sign;
}

void VerdictSign::Show(bool right) {
    constexpr float kShownSeconds = 2;
    PlayVerdict(right);
    // Both go first, since the mark of the previous answer may still be up.
    correctImg.Hide();
    wrongImg.Hide();
    const Node mark = (right ? correctImg : wrongImg).Show();
    After(kShownSeconds, [mark] { mark.Hide(); });
}

}  // namespace orvanta::kit
