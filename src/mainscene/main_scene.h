#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// The application's one lasting screen: login, training-type lobby and game list. It is hidden while a game runs.
///
/// It is a state machine. To change its state from outside, write the pair of last and next state and show the main
/// scene's root: every showing runs the transition of the present pair.
class MainScene : public Component {
public:
    enum State { kNone, kLogin, kLobby, kGameList, kInGame };
    /// The layouts of the top bar.
    enum TopMode { kTopHidden, kTopOnline, kTopPartner, kTopCheckOnly, kTopOffline };

    static inline State fromState = kNone, toState = kNone;
    static inline TopMode topState = kTopHidden;
    static inline Ref<MainScene> _Instance;

    static void SetPair(State from, State to) {
        fromState = from;
        toState = to;
    }
};

}  // namespace orvanta
