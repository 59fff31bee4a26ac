#pragma once

#include "engine/physics/contact.h"
#include "games/kit/score.h"
#include "games/kit/stimulation.h"

namespace orvanta::plane {

/// A wall or a cloud on its way to the left.
class Drifting : public Component {
public:
    float speed = 2;

private:
    void OnFrame() override { node().MoveBy(Vec2{-speed * Time::delta(), 0}); }
};

/// The aircraft and the rules: a tap lifts it, a door scores and a wall ends the game.
class Flight : public Component, public ContactListener {
public:
    Template wall;
    Ref<Text> countdown;

    /// Goes on from the start with no points; for two seconds nothing can hit the aircraft.
    void Restart();

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    Routine BeforStart();
    Routine CreatWall();
    Routine CreatCloud();
    Routine PowerPlane();
    void GameOver();

    Vec2 bornPoint_;
    /// Until the first release, a press may be the one that opened the game.
    bool pressPending_ = true;
    kit::Score score_;
};

}  // namespace orvanta::plane
