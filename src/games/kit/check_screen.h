#pragma once

#include <optional>

#include "core/gamepad/joystick_map_action.h"
#include "games/kit/arrows.h"
#include "games/kit/game.h"

namespace orvanta::kit {

/// What the vision checks share: a bar, an answer pad and three dialogs, for touch, keys and gamepad alike. A check
/// derives from it and tells its procedure as one routine.
class CheckScreen : public Component {
public:
    /// Makes the screen's controls on a canvas of their own.
    void BuildControls();

protected:
    enum class Choice { Again, Leave, TimeUp };
    enum class KeyEdge { Press, Release };

    struct Countdown {
        float seconds = 5;
        /// Follows the seconds, or holds them as "{0}".
        const char* text = "秒后返回游戏大厅...";
        /// Else the seconds are cut off.
        bool rounded = false;
    };
    /// The usual countdown, which in a run of all checks leads to the next one.
    static Countdown ToNextOrLobby();

    virtual Routine Procedure() = 0;
    /// To the next check of a run, or to the lobby.
    static void Leave();

    /// Shows a text until the patient goes on. Texts are localised by the caller.
    Routine Instruct(std::string text, Asset<Sprite> picture);
    /// Waits for a direction; nothing when the patient skips.
    Task<std::optional<Direction>> AwaitDirection(KeyEdge edge);
    /// Waits for one of the buttons, which the gamepad's focus walks in rows of `columns`, and gives its index.
    Task<int> AwaitButton(std::vector<Node> buttons, int columns);
    Task<Choice> ShowResult(std::string text, Countdown countdown);

    /// What the bar's help button shows, and speaks.
    void SetHelp(const std::string& text, std::string prompt);
    void SetStatus(const std::string& text) const;
    void ShowAnswerPad(bool shown) const;
    void ShowVerdict(bool right) const;
    /// The sentence that asks for the patient's own glasses.
    static std::string GlassesHint();

    bool helpIsOpen() const { return help_.activeSelf(); }
    Node controls() const { return controls_; }

private:
    void OnStarted() override { Start(Procedure()); }
    void BuildBar();
    void BuildDialogs();
    void OfferButtons(const std::vector<Node>& buttons, int columns);

    Node controls_, pad_, skip_, instruction_, help_, result_;
    Ref<Text> status_;
    std::string helpPrompt_;
    std::vector<JoystickMapAction::Ptr> stops_;
    // What was last pressed.
    std::optional<Direction> direction_;
    std::optional<int> button_;
    bool skipped_ = false;
};

}  // namespace orvanta::kit
