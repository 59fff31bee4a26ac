#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class Text;

/// The remaining training time, in the bottom right corner. In English the long form gives way to a short one while
/// the training clock runs, and in a game wherever it would lie over a control.
class Timer : public Component {
public:
    Node cn, en, imageEN, imageENPlay;
    Ref<Text> textCN, textEN, textENPlay;

    static void Show();
    static void Hide();
    /// Whether a card that is shown lies over any of these screen pixels.
    static bool Covers(const Rect& screen);

private:
    void OnCreated() override;
    void OnFrame() override;
    bool LongCardWouldCoverAGame() const;
    void Slide(bool brief);

    static inline Ref<Timer> instance_;
    /// The short card is shown, or on its way in.
    bool brief_ = false;
};

/// The panel with a canvas of its own, for the persistent root.
void TimerTemplate(Node root);

}  // namespace orvanta
