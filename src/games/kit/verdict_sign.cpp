#include "games/kit/verdict_sign.h"

#include "games/kit/game.h"

namespace orvanta::kit {

VerdictSign& VerdictSign::Add(Node canvas, Vec2 position) {
    const Node root = canvas.Child("Verdict").At(position);
    const auto mark = [root](const char* name, const char* icon, Color color) {
        const Node rim = widgets::Picture(root, name, "ui/circle", {0, 0, 170, 170}).node().Hide();
        widgets::Picture(rim, "Disc", "ui/circle", {0, 0, 150, 150}, palette::Darker(color, 0.2f));
        widgets::Picture(rim, "Mark", icon, {0, 0, 100, 100});
        return widgets::PopsUp(rim);
    };
    auto& sign = root.Add<VerdictSign>();
    sign.correctImg = mark("Correct", "icons/check", palette::kGreen);
    sign.wrongImg = mark("Wrong", "icons/close", palette::kRed);
    return sign;
}

void VerdictSign::Show(bool right) {
    constexpr float kShownSeconds = 2;
    PlayEffect(right ? "sfx/correct" : "sfx/wrong");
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
