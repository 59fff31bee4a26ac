/*
 * Moves the maze's ghosts and settles what happens when one touches the eater. As the level is
 * laid out, a ghost first wanders under MazeEaterGhostOut, which keeps MazeEaterGhostTrack
 * disabled until enough dots are eaten and then hands the node over to it. The track walks from
 * waypoint to waypoint, while an aiming component on the same node may rewrite its m_target from
 * frame to frame. The eater's state, read afresh at each decision, switches between chase and
 * flight. MazeEaterGhostMove and MazeEaterGhostNavi are movers of their own, which don't use the
 * track.
 */
#include "ghosts.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

#include "maze_eater.h"

namespace orvanta::maze_eater {

// Ghosts

void MazeEaterGhost::OnFrame() {
    const auto* eater = World::Find<MazeEaterEaterMove>();
    const bool fleeing = eater && eater->state() == MazeEaterEaterMove::Eater_Invicible;
    if (body) body->sprite = fleeing ? scared : look;
}

// Eater_Normal costs a life and Eater_Invicible pays out. In Eater_Hurt neither branch applies, so
// a second ghost that touches the blinking eater takes no further life.
void MazeEaterGhost::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "eater" || !contact.other || !Manager()) return;
    auto* eater = contact.other.TryGet<MazeEaterEaterMove>();
    if (!eater) return;
    using Eater = MazeEaterEaterMove;
    if (eater->state() == Eater::Eater_Normal) {
        Eater::m_life = std::max(0, Eater::m_life - 1);
        if (Eater::m_life == 0) {
            MazeEaterGameManager::SaveHighScore();
            if (MazeEaterWinCondiction::Instant) MazeEaterWinCondiction::Instant->Death();
            if (m_Restart) m_Restart.Show();
            contact.other.Destroy();
        } else {
            eater->ChangeState(Eater::Eater_Hurt);
            Host()->PlayPenggui();
        }
    } else if (eater->state() == Eater::Eater_Invicible) {
        Manager()->AddScore(100);
        Manager()->GhostRevenge(node());
        node().Hide();
        Host()->PlayChigui();
    }
}

// Keeps the starting waypoint and target for OnDisabled. Steps run straight and test no walls, so
// a ghost put elsewhere while its track was off must set out for its first waypoint again, not for
// the one it had last.
void MazeEaterGhostTrack::OnCreated() {
    m_iniWayPoint = m_wayPoint;
    m_iniTarget = m_target;
}

void MazeEaterGhostTrack::OnStarted() { m_speed = LevelSpeed(m_speed, Host() ? Host()->CurSceneNum : 1); }

void MazeEaterGhostTrack::OnDisabled() {
    m_wayPoint = m_iniWayPoint;
    m_target = m_iniTarget;
}

void MazeEaterGhostTrack::OnFrame() {
    if (!m_target || !m_wayPoint || Halted()) return;
    // Scaled by the frame's time, so that the ghosts keep their pace at any frame rate and stop behind the frame's
    // panels, which stop the game's time.
    const float step = m_speed * 60 * Time::delta();
    node().SetPosition(Vec3{StepToward(Flat(node()), Flat(m_wayPoint), step), 0});
    if (glm::distance(Flat(node()), Flat(m_wayPoint)) >= 0.1f) return;
    const Node previous = m_wayPoint;
    ChangeWayPoint();
    // Set after ChangeWayPoint, which still needs the old value. On the way A to B to C, the
    // choice at B must see A here to rule it out; only then does B become the point behind.
    m_frontPoint = previous;
    const Vec2 way = Flat(m_wayPoint) - Flat(node());
    if (animator) {
        animator->SetNumber("DirX", way.x);
        animator->SetNumber("DirY", way.y);
    }
}

// The options run parallel to m_nextPoint, so the chosen index serves both lists. A chase passes
// the point behind as `skip`; a flight passes none, so a fleeing ghost may turn round. With
// nothing chosen, m_wayPoint stays as it is.
void MazeEaterGhostTrack::ChangeWayPoint() {
    auto* point = m_wayPoint.TryGet<MazeEaterWayPoint>();
    if (!point || !m_eater) return;
    std::vector<Vec2> options;
    int skip = -1;
    for (const Node& next : point->m_nextPoint) {
        if (next == m_frontPoint) skip = static_cast<int>(options.size());
        options.push_back(Flat(next));
    }
    int chosen = -1;
    const int state = m_eater->state();
    if (state == MazeEaterEaterMove::Eater_Invicible)
        chosen = Farthest(options, Flat(m_eater->node()));
    else
        chosen = Nearest(options, Flat(m_target), skip);
    if (chosen >= 0) m_wayPoint = point->m_nextPoint[static_cast<size_t>(chosen)];
}

void MazeEaterAmbushTarget::OnFrame() {
    auto* track = node().TryGet<MazeEaterGhostTrack>();
    if (!m_eater || !track) return;
    // The track reads m_target only when it picks its next waypoint, so a new aim bends the
    // ghost's way at the next junction and not between two.
    track->m_target = glm::distance(Flat(m_eater), Flat(node())) > kNearDistance ? m_dirPos : m_eater;
}

void MazeEaterFlankTrackPoint::OnFrame() {
    auto* track = node().TryGet<MazeEaterGhostTrack>();
    if (!m_eater || !track) return;
    if (m_leader && glm::distance(Flat(m_eater), Flat(node())) > kNearDistance) {
        m_trackPos.SetPosition(Vec3{Mirror(Flat(m_leader), Flat(m_flankPos)), 0});
        track->m_target = m_trackPos;
    } else {
        track->m_target = m_eater;
    }
}

void MazeEaterCornerTrack::OnFrame() {
    auto* track = node().TryGet<MazeEaterGhostTrack>();
    if (!m_eater || !track) return;
    if (glm::distance(Flat(m_eater), Flat(node())) > kNearDistance) {
        track->m_target = m_eater;
        m_caculateCorner = false;
    } else if (!m_caculateCorner) {
        // Done once per approach: m_caculateCorner holds the choice until the eater is far again.
        // Chosen anew each frame, the corner could change under the ghost as it moves.
        std::vector<Vec2> corners;
        for (const Node& corner : m_corner) corners.push_back(Flat(corner));
        const int nearest = Nearest(corners, Flat(node()));
        track->m_target = nearest < 0 ? node() : m_corner[static_cast<size_t>(nearest)];
        m_caculateCorner = true;
    }
}

void MazeEaterGhostOut::OnStarted() {
    if (auto* track = node().TryGet<MazeEaterGhostTrack>()) track->SetEnabled(false);
    m_speed = LevelSpeed(m_speed, Host() ? Host()->CurSceneNum : 1);
}

void MazeEaterGhostOut::OnFrame() {
    // The track still holds its first waypoint here, because disabling it in OnStarted put that
    // back. An m_outCount of 0 lets the ghost go in its first frame with a manager.
    if (Manager() && Manager()->m_eatedDot >= m_outCount) {
        if (auto* track = node().TryGet<MazeEaterGhostTrack>()) track->SetEnabled(true);
        SetEnabled(false);
        return;
    }
    if (m_wanderPoint.empty()) return;
    const Node target = m_wanderPoint[static_cast<size_t>(index)];
    node().SetPosition(Vec3{StepToward(Flat(node()), Flat(target), m_speed * 60 * Time::delta()), 0});
    if (glm::distance(Flat(node()), Flat(target)) >= 0.1f) return;
    index = (index + 1) % static_cast<int>(m_wanderPoint.size());
    if (auto* animator = node().TryGet<Animator>())
        animator->SetNumber("DirX", Flat(m_wanderPoint[static_cast<size_t>(index)]).x - node().position().x);
}

Node EscapeToNearWayPoint(Node ghost) {
    Node nearest = ghost;
    float best = 0;
    for (const Node& point : World::FindAllWithTag("WayPoint")) {
        const float distance = glm::distance(Flat(point), Flat(ghost));
        // `nearest == ghost` stands for "none found yet", so the 0 in `best` is not compared
        // before a first point has replaced it. Of two points equally near, the first found stays.
        if (nearest == ghost || distance < best) nearest = point, best = distance;
    }
    return nearest;
}

// Falls back to the ghost itself when the place isn't a waypoint or no neighbour is chosen. As a
// goal that is the ghost's own position, so the caller stands still.
Node ChangeFarWayPoint(Node ghost, Vec2 eater, Node nowPosition) {
    auto* point = nowPosition.TryGet<MazeEaterWayPoint>();
    if (!point) return ghost;
    std::vector<Vec2> options;
    for (const Node& next : point->m_nextPoint) options.push_back(Flat(next));
    const int farthest = Farthest(options, eater);
    return farthest < 0 ? ghost : point->m_nextPoint[static_cast<size_t>(farthest)];
}

void MazeEaterGhostMove::OnFixedStep() {
    if (!m_eater || m_wayPoints.empty()) return;
    auto* animator = node().TryGet<Animator>();
    auto look = [&](Vec2 toward) {
        if (!animator) return;
        animator->SetNumber("DirX", toward.x - node().position().x);
        animator->SetNumber("DirY", toward.y - node().position().y);
    };
    const int state = m_eater->state();
    if (state == MazeEaterEaterMove::Eater_Normal) {
        m_isToNear = false;
        const Vec2 target = Flat(m_wayPoints[static_cast<size_t>(m_curPos)]), at = Flat(node());
        if (glm::dot(at - target, at - target) < 1e-10f)
            m_curPos = (m_curPos + 1) % static_cast<int>(m_wayPoints.size());
        else
            node().SetPosition(Vec3{StepToward(at, target, m_speed), 0});
        look(Flat(m_wayPoints[static_cast<size_t>(m_curPos)]));
    } else if (state == MazeEaterEaterMove::Eater_Invicible) {
        // The exchange gives the old flag and sets it, so the search over all waypoints runs only
        // in the first step of a flight. The return to Eater_Normal clears it for the next one.
        if (!std::exchange(m_isToNear, true)) nearWayPoint = EscapeToNearWayPoint(node());
        node().SetPosition(Vec3{StepToward(Flat(node()), Flat(nearWayPoint), m_speed), 0});
        if (glm::distance(Flat(node()), Flat(nearWayPoint)) < 0.1f) {
            nearWayPoint = ChangeFarWayPoint(node(), Flat(m_eater->node()), nearWayPoint);
            look(Flat(nearWayPoint));
        }
    }
}

void MazeEaterGhostNavi::OnFrame() {
    if (!m_eater) return;
    if (m_turn.Tick(Time::delta(), 0.5f)) {
        auto* animator = node().TryGet<Animator>();
        if (path.size() >= 2 && animator) {
            // Looks towards the second point, as the first is the one being reached. Only the
            // longer axis is passed on: an offset of (3, -1) gives DirX 3 and DirY 0.
            const Vec2 offset = path[1] - Flat(node());
            const bool across = std::abs(offset.x) > std::abs(offset.y);
            animator->SetNumber("DirX", across ? offset.x : 0);
            animator->SetNumber("DirY", across ? 0 : offset.y);
        }
    }
    if (path.empty()) return;
    node().SetPosition(Vec3{StepToward(Flat(node()), path.front(), m_speed * 60 * Time::delta()), 0});
    if (glm::distance(Flat(node()), path.front()) < 0.01f) path.erase(path.begin());
}

}  // namespace orvanta::maze_eater
