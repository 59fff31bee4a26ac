#pragma once

#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace orvanta::kit {

/// A game's own window "HowToPlay" with its rules. It starts hidden, and does not pause the game. For a card of the
/// scene's help text beside the play, which its own button shows and hides, see `AddRulesCard`.
class HowToPlayWindow : public Component {
public:
    static HowToPlayWindow& Add(Node canvas, std::string_view rules);

    /// Its button "Close" has hidden it.
    Event<> onClosed;

    void Open() { node().Show(); }
    void SetMessage(std::string_view text);

private:
    Ref<Text> message_;
};

}  // namespace orvanta::kit
