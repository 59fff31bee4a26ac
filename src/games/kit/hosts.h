#pragma once

#include "engine/scene/component.h"

namespace orvanta::kit {

/// Puts a copy of a game's template below its object. The copy keeps the place in the world that the template gives it.
class GameHost : public Component {
public:
    enum class Moment { Creation, FirstFrame, EndOfFirstFrame };

    explicit GameHost(Moment moment) : moment_(moment) {}

    Template game;
    /// The copy, once it is made.
    Node g;

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine LoadAtEndOfFrame();
    void Load() { g = Node::Instantiate(game).SetParent(node()); }

    Moment moment_;
};

template <GameHost::Moment kMoment>
struct GameHostAt : GameHost {
    GameHostAt() : GameHost(kMoment) {}
};

using NewReplayGame = GameHostAt<GameHost::Moment::Creation>;
using NewRePlayergame_qinwga = GameHostAt<GameHost::Moment::FirstFrame>;
using LoadGame_yslb = GameHostAt<GameHost::Moment::EndOfFirstFrame>;
using NewReplayer_pycd = LoadGame_yslb;
using NewReplayeGame_pintu = LoadGame_yslb;

/// Shows an object half a second after the start.
class NewTest01 : public Component {
public:
    Node uiController;

private:
    void OnStarted() override;
};

}  // namespace orvanta::kit
