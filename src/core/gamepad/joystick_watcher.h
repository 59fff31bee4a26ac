#pragma once

#include <array>
#include <functional>
#include <queue>

#include "engine/scene/component.h"

namespace orvanta {

/// Reads the first gamepad once a frame into values and action slots that every screen and game shares.
///
/// While a `Modal` is shown over a game, the game sees a gamepad at rest and its slots do not run; the queues, the
/// frame's two keys and the topmost `PadMenu` get the presses instead.
class JoystickWatcher : public Component {
public:
    using Action = std::function<void()>;
    /// Who has filled the slots: a screen of the application, the running game, or the in-game frame over a game.
    enum class Owner { Screen, Game, Frame };
    static inline Owner owner = Owner::Screen;

    /// The left stick, with up negative; 0 at rest.
    static inline float XValue = 0, YValue = 0;
    /// The direction pad, with up positive.
    static inline float HValue = 0, VValue = 0;
    /// The stick is deflected along that axis.
    static inline bool IsHandingX = false, IsHandingY = false;
    /// The stick or the direction pad has stepped that way in this frame.
    static inline bool isLeft = false, isRight = false, isUp = false, isDown = false;
    /// Set by any gamepad button, cleared by a mouse click.
    static inline bool IsUseJoySticks = false;
    /// Seconds between the steps of a held direction.
    static inline float SticksDelta = 0.2f;

    /// Buttons 0 to 3, 6 and 7. Button 3 runs `OnYDown` and then `On7Down`.
    static inline Action OnADown, OnBDown, OnXDown, OnYDown, On6Down, On7Down;
    static inline Action OnAUp, OnBUp;
    /// Steps of the direction pad; the stick only sets the flags.
    static inline Action OnLeft, OnRight, OnUp, OnDown;
    /// Every frame while the trigger is pulled.
    static inline Action OnL2Press, OnR2Press;
    /// One-shot actions. While any wait, a press runs all of them in place of the button's slot.
    static inline std::queue<Action> OnADownQueue, OnBDownQueue;

    /// Empties the queues and every slot but the triggers'.
    static void RemovAllAction();

private:
    enum Direction { kLeft, kRight, kUp, kDown, kDirections };

    void OnCreated() override;
    void OnFrame() override;

    void ReadDirections(bool guarded);
    bool Repeats(Direction direction);
    void ReadButtons(bool guarded);

    /// Seconds towards the next step; the stick and the direction pad share them.
    std::array<float, kDirections> repeat_{};
};

}  // namespace orvanta
