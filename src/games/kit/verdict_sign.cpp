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
    correctImg.Hide();
    wrongImg.Hide();
    const Node mark = (right ? correctImg : wrongImg).Show();
    After(kShownSeconds, [mark] { mark.Hide(); });
}

Text& TipLine(Node canvas, std::string_view text) {
    const Image& pill = widgets::Pill(canvas, "Tip", {0, -112, 1040, 70, anchor::kTop}, palette::kNight);
    return widgets::Label(pill.node(), "Text", text, {0, 0, 980, 62}, {.size = 38, .color = palette::kWhite});
}

}  // namespace orvanta::kit
