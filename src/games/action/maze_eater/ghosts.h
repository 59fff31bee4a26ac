#pragma once

#include <vector>

#include "eater.h"
#include "engine/anim/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "games/kit/interval.h"

namespace orvanta::maze_eater {

/// A junction or corner of the maze, and the waypoints a ghost may go to from it.
class MazeEaterWayPoint : public Component {
public:
    std::vector<Node> m_nextPoint;
};

/// A ghost: its contact with the eater.
class MazeEaterGhost : public Component, public ContactListener {
public:
    static inline Node m_Restart;
    Ref<SpriteRenderer> body;
    Asset<Sprite> look, scared;

protected:
    void OnFrame() override;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// The chasing mover: from waypoint to waypoint, at each one the neighbour nearest its target, never turning back.
class MazeEaterGhostTrack : public Component {
public:
    Node m_wayPoint, m_target, m_frontPoint;
    Node m_iniWayPoint, m_iniTarget;
    /// Distance per frame at 60 frames a second, at level 10.
    float m_speed = 0.1f;
    Ref<MazeEaterEaterMove> m_eater;
    Ref<Animator> animator;

    void ChangeWayPoint();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnFrame() override;
};

/// Aims at the point ahead of the eater while the eater is more than 15 away.
class MazeEaterAmbushTarget : public Component {
public:
    Node m_eater, m_dirPos;

private:
    void OnFrame() override;
};

/// Aims at its leader mirrored through the point ahead of the eater while the eater is more than 15 away.
class MazeEaterFlankTrackPoint : public Component {
public:
    Node m_leader, m_flankPos, m_eater, m_trackPos;

private:
    void OnFrame() override;
};

/// Chases the eater from afar; within 15 it keeps to the corner nearest to it.
class MazeEaterCornerTrack : public Component {
public:
    Node m_eater;
    std::vector<Node> m_corner;
    bool m_caculateCorner = false;

private:
    void OnFrame() override;
};

/// The house: its ghost wanders there until the eater has eaten `m_outCount` dots.
class MazeEaterGhostOut : public Component {
public:
    std::vector<Node> m_wanderPoint;
    int m_outCount = 0;
    int index = 0;
    float m_speed = 0.1f;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// A ghost that walks a closed loop of waypoints, once a physics step, and flees while the eater is invincible.
class MazeEaterGhostMove : public Component {
public:
    std::vector<Node> m_wayPoints;
    int m_curPos = 0;
    Ref<MazeEaterEaterMove> m_eater;
    float m_speed = 0.3f;
    bool m_isToNear = false;
    Node nearWayPoint;

private:
    void OnFixedStep() override;
};

/// A ghost that walks a path of points, looking along the second one every 0.5 s.
class MazeEaterGhostNavi : public Component {
public:
    Node m_eater;
    std::vector<Vec2> path;
    float m_speed = 0.3f;
    /// Towards the next turn of the animation to the way ahead.
    kit::Interval m_turn;

private:
    void OnFrame() override;
};

/// The house's door, which opens for the first that passes.
class MazeEaterGhostLoad : public Component, public ContactListener {
    void OnTriggerEnter(const Contact&) override { node().Find("Bar").Hide(); }
};

}  // namespace orvanta::maze_eater
