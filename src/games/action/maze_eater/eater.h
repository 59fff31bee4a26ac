#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "rules.h"

namespace orvanta::maze_eater {

/// The eater: steps of 0.5 on the maze's grid while a direction is held, if both probes of that direction are open.
class MazeEaterEaterMove : public Component {
public:
    static constexpr int Eater_Normal = 0, Eater_Invicible = 1, Eater_Hurt = 2;
    static constexpr int m_maxLife = 10;
    static inline int m_life = m_maxLife;
    static inline int m_EaterMoveState = kMoveNone;
    static inline bool EATER_CANMOVE = true;

    /// At most `speed` × 1.25 a physics step.
    float speed = 0.4f;
    float rate1 = 1, rate2 = 0.5f, rate3 = 0.2f;
    Vec2 dest;
    int m_eaterState = Eater_Normal;
    Invincibility invincible;
    Ref<SpriteRenderer> sprite;
    Ref<Animator> animator;

    void ChangeState(int state);
    /// Both probes of the direction meet no wall: a line from each probe point back to the eater meets first a
    /// collider not named "map", or none.
    bool valid(Vec2 direction) const;
    int state() const { return m_eaterState; }

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnFrame() override;
    Routine Hurt();
};

/// Puts its point ahead of the eater in the direction that the eater's animation shows; the ambushing ghost aims there.
class MazeEaterDirPos : public Component {
public:
    Node m_dirPos;
    float m_distance = 7;

private:
    void OnFrame() override;
};

/// A dot, eaten for 1.
class MazeEaterEaterDot : public Component, public ContactListener {
    void OnTriggerEnter(const Contact& contact) override;
};

/// A super dot, eaten for 10: the ghosts flee for 5 s more.
class MazeEaterSuperDot : public Component, public ContactListener {
public:
    Ref<MazeEaterEaterMove> m_eater;

private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// An on-screen direction key: held, it holds its direction.
class MazeEaterDirectionKey : public Component {
public:
    static constexpr int m_up = 0, m_down = 1, m_left = 2, m_right = 3;
    int m_direction = m_up;
    void Press();
    static void Release() { MazeEaterEaterMove::m_EaterMoveState = kMoveNone; }
};

/// The knob of the on-screen stick, within the radius of its "border".
class MazeEaterUIjoysticks : public Component {
public:
    Vec3 initPosition;
    float r = 1;
    Node border;
    bool m_isDrag = false;

    void OnDragIng(Vec2 screenPoint);
    void OnDragEnd();

private:
    void OnStarted() override;
    Routine Steer();
};

/// The level's end: won once no dot is left.
class MazeEaterWinCondiction : public Component {
public:
    static inline MazeEaterWinCondiction* Instant = nullptr;
    static inline bool m_isWin = false;
    bool m_winAudioPlayed = false;
    void Death();

private:
    void OnEnabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
};

}  // namespace orvanta::maze_eater
