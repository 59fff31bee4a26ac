/*
 * Runs the game: the eater and its steering, dots, ghosts, the change of levels, the score and the
 * dialogs. Steering writes one static move state, which the eater turns into half-unit steps in
 * the physics step. Contacts change the eater's state, the lives and the score, and the ghosts
 * read that state to chase or flee. When no dot is left, MazeEaterWinCondiction asks for the win
 * card, whose callback has the manager store the next level and the host swap the level's node.
 * Lives, score, pause and win flags are static, so they outlast a level and must be reset
 * explicitly.
 */
#include "maze_eater.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

namespace orvanta::maze_eater {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

// Null before the component is created and after it is destroyed, so callers that may run at such
// a time test the result first.
MazeEaterGameControl* Host() { return MazeEaterGameControl::intance; }
MazeEaterGameManager* Manager() { return MazeEaterGameManager::Instant; }
bool Halted() { return MazeEaterGameManager::m_paused || MazeEaterWinCondiction::m_isWin; }
Vec2 Flat(Node node) { return Vec2(node.position()); }
/// The stored level, as every reader of it takes it.
int StoredLevelNumber() { return MazeEaterGameControl::GetMaxScene(); }

}  // namespace

// The eater

void MazeEaterEaterMove::OnCreated() {
    // With the goal at its own place, the eater counts as arrived in its first physics step and
    // can take a direction at once. The move state is static and would otherwise carry over the
    // last eater's direction.
    dest = Flat(node());
    m_EaterMoveState = kMoveNone;
}

// The one way into a state, with its side effects: normal resets the colour, invincible adds to
// the timer and turns red, hurt starts the blinking. The last two both end by coming back here
// with Eater_Normal.
void MazeEaterEaterMove::ChangeState(int state) {
    m_eaterState = state;
    if (state == Eater_Normal) sprite->color = kWhite;
    if (state == Eater_Invicible) {
        invincible.Add();
        sprite->color = kRed;
    }
    if (state == Eater_Hurt) Start(Hurt());
}

// Casts a line from each probe point back to the eater's centre. A single line that meets a wall,
// a node named "map", forbids the direction; other colliders, such as dots and ghosts, don't
// count.
bool MazeEaterEaterMove::valid(Vec2 direction) const {
    const Vec2 at = Flat(node());
    for (const Vec2& offset : ProbeOffsets(direction, rate1, rate2, rate3)) {
        const auto hit = Physics2D::LinecastFromInside(at + offset, at);
        if (hit && hit->node.name() == "map") return false;
    }
    return true;
}

void MazeEaterEaterMove::OnFixedStep() {
    if (Halted()) return;
    // With the layout's speed of 0.1 this is 0.125 per physics step, so a step of 0.5 takes four.
    Vec2 at = StepToward(Flat(node()), dest, speed * 1.25f);
    node().SetPosition(Vec3{at, 0});
    // Squared distance, so 1e-10 means within 0.00001 of the goal. A new direction is taken only
    // here, which keeps the eater on its grid of steps and out of the walls' corners.
    if (glm::dot(at - dest, at - dest) < 1e-10f) {
        const auto tryStep = [&](int code) {
            if (code != kMoveNone && valid(DirectionOf(code))) dest = at + DirectionOf(code) * kStep;
        };
        // Each valid try replaces `dest`, so the last one wins: with Up and Left both held and
        // free, the eater goes left. If Left is blocked, the earlier choice stands, and if nothing
        // is free, `dest` stays and the eater stops.
        tryStep(m_EaterMoveState);
        if (Input().KeyHeld(Key::Up)) tryStep(kMoveUp);
        if (Input().KeyHeld(Key::Right)) tryStep(kMoveRight);
        if (Input().KeyHeld(Key::Down)) tryStep(kMoveDown);
        if (Input().KeyHeld(Key::Left)) tryStep(kMoveLeft);
    }
    animator->SetNumber("DirX", dest.x - at.x);
    animator->SetNumber("DirY", dest.y - at.y);
}

void MazeEaterEaterMove::OnFrame() {
    if (m_eaterState == Eater_Invicible) {
        if (invincible.Tick(Time::delta())) sprite->color = sprite->color == kRed ? kWhite : kRed;
        if (invincible.over()) {
            // Cleared before the change of state, so that the next star starts from zero and not
            // from a small negative rest.
            invincible.left = 0;
            ChangeState(Eater_Normal);
        }
    }
    // Tells the stick whether the direction it asked for is free; Steer reads it to decide on its
    // second choice.
    if (m_EaterMoveState != kMoveNone) EATER_CANMOVE = valid(DirectionOf(m_EaterMoveState));
}

// Five phases of 0.2 s make one second of blinking, in which ghosts can't hurt the eater. The last
// phase is transparent, hence the alpha of 1 set afterwards.
Routine MazeEaterEaterMove::Hurt() {
    Color color = sprite->color;
    for (const float alpha : {0.f, 1.f, 0.f, 1.f, 0.f}) {
        color.a = alpha;
        sprite->color = color;
        co_await Seconds(0.2f);
    }
    color.a = 1;
    sprite->color = color;
    ChangeState(Eater_Normal);
}

void MazeEaterDirPos::OnFrame() {
    const Animator* animator = node().TryGet<Animator>();
    if (!animator || !m_dirPos) return;
    const Vec2 at = Flat(node());
    // The facing is read from the animation, which keeps its state while the eater stands, so the
    // point stays ahead of it at rest. In any other state the point is left where it was.
    const std::string_view state = animator->state();
    if (state == "eater_right") m_dirPos.SetPosition(Vec3{at.x + m_distance, at.y, 0});
    if (state == "eater_left") m_dirPos.SetPosition(Vec3{at.x - m_distance, at.y, 0});
    if (state == "eater_up") m_dirPos.SetPosition(Vec3{at.x, at.y + m_distance, 0});
    if (state == "eater_down") m_dirPos.SetPosition(Vec3{at.x, at.y - m_distance, 0});
}

// Dots

void MazeEaterEaterDot::OnTriggerEnter(const Contact& contact) {
    // The layout names the eater's node "eater"; contacts with ghosts, which cross the dots too,
    // are turned away here.
    if (contact.name != "eater" || !Manager()) return;
    Manager()->AddScore(1);
    Host()->PlayChidou();
    Manager()->EatDot();
    node().Destroy();
}

void MazeEaterSuperDot::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "eater" || !Manager()) return;
    Manager()->AddScore(10);
    // Doesn't call EatDot, so a star doesn't count towards the number that lets the ghosts out of
    // their house.
    m_eater->ChangeState(MazeEaterEaterMove::Eater_Invicible);
    node().Hide();
    Host()->PlayChixingxing();
}

// Steering

void MazeEaterDirectionKey::Press() {
    // In the order of the layout's keys, whose index is m_direction: 0 up, 1 down, 2 left, 3
    // right.
    static constexpr int kCodes[] = {kMoveUp, kMoveDown, kMoveLeft, kMoveRight};
    if (m_direction >= 0 && m_direction < 4) MazeEaterEaterMove::m_EaterMoveState = kCodes[m_direction];
}

void MazeEaterUIjoysticks::OnStarted() {
    // The knob goes to its rest first, because the reach `r` is measured from where it stands.
    node().SetLocalPosition(initPosition);
    r = glm::distance(Vec2(node().localPosition()), Vec2(border.localPosition()));
    Start(Steer());
}

void MazeEaterUIjoysticks::OnDragIng(Vec2 screenPoint) {
    const Vec2 rest(initPosition), pointer = ScreenToLocal(node().parent(), screenPoint);
    const Vec2 way = pointer - rest;
    const float length = glm::length(way);
    Vec2 at = pointer;
    // Keeps the knob within `r` of its rest. With a reach of 90, a pointer at (120, 160) from the
    // rest is 200 away and puts the knob at (54, 72). The test for a tiny length comes first, so
    // the division can't meet a length of zero.
    if (length < 1e-5f)
        at = rest;
    else if (length >= r)
        at = rest + way / length * r;
    node().SetLocalPosition(Vec3{at, initPosition.z});
    m_isDrag = true;
}

void MazeEaterUIjoysticks::OnDragEnd() {
    node().SetLocalPosition(initPosition);
    m_isDrag = false;
    MazeEaterEaterMove::m_EaterMoveState = kMoveNone;
}

// Runs as long as the component does. Each way through the loop waits for a physics step at least
// once; without that the loop would never give control back.
Routine MazeEaterUIjoysticks::Steer() {
    for (;;) {
        if (!m_isDrag) {
            co_await NextFixedStep();
            continue;
        }
        const StickChoice choice = StickDirections(Vec2(node().localPosition()) - Vec2(initPosition));
        MazeEaterEaterMove::m_EaterMoveState = choice.primary;
        co_await NextFixedStep();
        // If the main direction is blocked, the second one gets a step before the main one is
        // tried again, which lets the eater slide round a corner. The drag is tested again because
        // it may have ended during the wait, and then OnDragEnd's kMoveNone must stand.
        if (!MazeEaterEaterMove::EATER_CANMOVE && m_isDrag) {
            MazeEaterEaterMove::m_EaterMoveState = choice.secondary;
            co_await NextFixedStep();
        }
    }
}

// The level's end

void MazeEaterWinCondiction::OnEnabled() {
    Instant = this;
    m_isWin = false;
}

void MazeEaterWinCondiction::OnDestroyed() {
    // Clears the pointer only if it is still this one, as a new level's component may already have
    // taken its place.
    if (Instant == this) Instant = nullptr;
}

void MazeEaterWinCondiction::OnFrame() {
    // Dots and stars share the tag. Setting m_isWin next both halts the figures through Halted()
    // and keeps this branch from running again in the frames while the card is up.
    if (m_isWin || World::FindWithTag("Dot")) return;
    m_isWin = true;
    const int level = StoredLevelNumber();
    // Raises the mark only. With nothing stored, winning level 1 compares 0 with 1 and writes 1;
    // winning level 2 again after level 5 leaves 5.
    if (Preferences::GetInt(kHighestLevelKey, 0) < level) Preferences::SetInt(kHighestLevelKey, level);
    MazeEaterGameManager::SaveHighScore();
    // The callback captures nothing and uses only statics, since Win may destroy this component
    // along with its level. The flag is cleared first, so that the next level doesn't start
    // halted.
    Host()->play().LevelWon(
        [] {
            m_isWin = false;
            if (Manager()) Manager()->Win();
        },
        "下一关", "你真棒！");
    if (!std::exchange(m_winAudioPlayed, true)) Host()->PlayWin();
}

void MazeEaterWinCondiction::Death() {
    Host()->PlayLose();
    Host()->play().GameOver("游戏结束");
}

// Ghosts

void MazeEaterGhost::OnFrame() {
    // Looks the eater up afresh each frame and takes none as "not fleeing", because the eater's
    // node is destroyed with the last life.
    const auto* eater = World::Find<MazeEaterEaterMove>();
    const bool fleeing = eater && eater->state() == MazeEaterEaterMove::Eater_Invicible;
    if (body) body->sprite = fleeing ? scared : look;
}

void MazeEaterGhost::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "eater" || !contact.other || !Manager()) return;
    auto* eater = contact.other.TryGet<MazeEaterEaterMove>();
    if (!eater) return;
    using Eater = MazeEaterEaterMove;
    if (eater->state() == Eater::Eater_Normal) {
        // The count is static and belongs to all eaters; SetCurentScene fills it up again for each
        // level it starts. From 1 it falls to 0 and the game ends; from 3 it falls to 2 and the
        // eater only blinks.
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
        // The ghost is handed to the manager before it hides. The ten seconds until its return are
        // counted by the manager's routine, not by the hidden ghost.
        Manager()->GhostRevenge(node());
        node().Hide();
        Host()->PlayChigui();
    }
}

void MazeEaterGhostTrack::OnCreated() {
    m_iniWayPoint = m_wayPoint;
    m_iniTarget = m_target;
}

void MazeEaterGhostTrack::OnStarted() { m_speed = LevelSpeed(m_speed, Host() ? Host()->CurSceneNum : 1); }

// Undoes the chase, so that a track enabled again begins with its first waypoint and target.
// GhostOut relies on this too: it disables the track in its OnStarted.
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
    // Arrival is a distance under 0.1 and not equality. Until then the ghost keeps its course,
    // whatever its target does.
    if (glm::distance(Flat(node()), Flat(m_wayPoint)) >= 0.1f) return;
    const Node previous = m_wayPoint;
    ChangeWayPoint();
    // Comes after the choice, which reads m_frontPoint to know where the ghost came from. Set
    // earlier, it would name the very waypoint the ghost stands on and rule out nothing.
    m_frontPoint = previous;
    const Vec2 way = Flat(m_wayPoint) - Flat(node());
    if (animator) {
        animator->SetNumber("DirX", way.x);
        animator->SetNumber("DirY", way.y);
    }
}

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
    // A flight looks at the eater's position and ignores m_target and `skip`; a chase, also of a
    // hurt eater, looks at m_target, which an aiming component may have moved away from the eater.
    if (state == MazeEaterEaterMove::Eater_Invicible)
        chosen = Farthest(options, Flat(m_eater->node()));
    else
        chosen = Nearest(options, Flat(m_target), skip);
    if (chosen >= 0) m_wayPoint = point->m_nextPoint[static_cast<size_t>(chosen)];
}

void MazeEaterAmbushTarget::OnFrame() {
    auto* track = node().TryGet<MazeEaterGhostTrack>();
    if (!m_eater || !track) return;
    // Far off, the ghost heads for the point ahead to cut the eater off; close by it goes for the
    // eater itself.
    track->m_target = glm::distance(Flat(m_eater), Flat(node())) > kNearDistance ? m_dirPos : m_eater;
}

void MazeEaterFlankTrackPoint::OnFrame() {
    auto* track = node().TryGet<MazeEaterGhostTrack>();
    if (!m_eater || !track) return;
    // Without a leader the mirrored point can't be worked out, so the ghost simply chases. The
    // point is a real node, as the track's target has to be one.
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
        // Re-arms the choice of a corner, which is made once when the eater comes near. The corner
        // is the one nearest to the ghost, not to the eater; with no corners the ghost's own node
        // is the target.
        m_caculateCorner = false;
    } else if (!m_caculateCorner) {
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
    // Enables the track before switching itself off, so that one of the two movers takes over the
    // node from the other. While no manager exists, the ghost goes on wandering.
    if (Manager() && Manager()->m_eatedDot >= m_outCount) {
        if (auto* track = node().TryGet<MazeEaterGhostTrack>()) track->SetEnabled(true);
        SetEnabled(false);
        return;
    }
    if (m_wanderPoint.empty()) return;
    const Node target = m_wanderPoint[static_cast<size_t>(index)];
    node().SetPosition(Vec3{StepToward(Flat(node()), Flat(target), m_speed * 60 * Time::delta()), 0});
    if (glm::distance(Flat(node()), Flat(target)) >= 0.1f) return;
    // Wraps round: with the layout's two points the index goes 0, 1, 0. Only DirX follows, as both
    // points lie at the same height.
    index = (index + 1) % static_cast<int>(m_wanderPoint.size());
    if (auto* animator = node().TryGet<Animator>())
        animator->SetNumber("DirX", Flat(m_wanderPoint[static_cast<size_t>(index)]).x - node().position().x);
}

Node EscapeToNearWayPoint(Node ghost) {
    Node nearest = ghost;
    float best = 0;
    for (const Node& point : World::FindAllWithTag("WayPoint")) {
        const float distance = glm::distance(Flat(point), Flat(ghost));
        // The first point is taken whatever its distance, for `nearest` is still the ghost then.
        // If no waypoint exists, the ghost itself is returned.
        if (nearest == ghost || distance < best) nearest = point, best = distance;
    }
    return nearest;
}

Node ChangeFarWayPoint(Node ghost, Vec2 eater, Node nowPosition) {
    auto* point = nowPosition.TryGet<MazeEaterWayPoint>();
    // No waypoint here, or no neighbour to choose, gives back the ghost, whose own position is
    // then the goal.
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
        // Turning to the next point takes a physics step of its own, without movement. With four
        // points the index runs 0 to 3 and back to 0, which closes the loop.
        if (glm::dot(at - target, at - target) < 1e-10f)
            m_curPos = (m_curPos + 1) % static_cast<int>(m_wayPoints.size());
        else
            node().SetPosition(Vec3{StepToward(at, target, m_speed), 0});
        look(Flat(m_wayPoints[static_cast<size_t>(m_curPos)]));
    } else if (state == MazeEaterEaterMove::Eater_Invicible) {
        // Runs the search at the start of a flight only; later goals come from the neighbours of
        // the waypoint reached. In Eater_Hurt neither branch applies and the ghost stands still.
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
    m_Timer += Time::delta();
    // Restarts at 0 and drops the excess: with frames of 0.2 s the look turns every 0.6 s.
    if (m_Timer >= 0.5f) {
        m_Timer = 0;
        auto* animator = node().TryGet<Animator>();
        if (path.size() >= 2 && animator) {
            const Vec2 offset = path[1] - Flat(node());
            // The longer axis alone decides the look, and a tie goes to the vertical one: (2, 2)
            // gives DirX 0 and DirY 2.
            const bool across = std::abs(offset.x) > std::abs(offset.y);
            animator->SetNumber("DirX", across ? offset.x : 0);
            animator->SetNumber("DirY", across ? 0 : offset.y);
        }
    }
    if (path.empty()) return;
    node().SetPosition(Vec3{StepToward(Flat(node()), path.front(), m_speed * 60 * Time::delta()), 0});
    // Drops a point once reached, so that path.front() is the next goal. An empty path leaves the
    // ghost where it is.
    if (glm::distance(Flat(node()), path.front()) < 0.01f) path.erase(path.begin());
}

// The level host

void MazeEaterGameControl::shuoming() { MazeEaterGameManager::m_paused = true; }

void MazeEaterGameControl::OnCreated() {
    intance = this;
    // Holds only until MazeEaterBackgrounMusic first runs, which sets the volume of the same
    // source from the player's slider.
    backgroundMusic->volume = ParseFloat(Edata::GetData("Sound_BG", "0")).value_or(0);
    // The effects follow the player's effects volume; the settings key of that name is never written.
    Edata::GetData("sound_sound", "0");
    sound->volume = FrameActions::sound_sound();
    winCanvas.Hide();
    sound->clip = {};
}

void MazeEaterGameControl::OnStarted() {
    // Begin comes before SetCurentScene, which already reports the level to play_.
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { backgroundMusic->Stop(); });
    SteroController::SetOrthographicSize(35);
    winCanvas.Hide();
    SetCurentScene(CurSceneNum);
}

void MazeEaterGameControl::OnDestroyed() {
    if (intance == this) intance = nullptr;
}

// Takes a level counted from 1. The old level goes at once, before the new one is built; an index
// outside the list then leaves no level at all. The rest undoes what the last level's end left
// behind: its sound is cut, the music it stopped starts again, and the lives are filled up.
void MazeEaterGameControl::SetCurentScene(int index) {
    if (lastScene) lastScene.DestroyNow();
    lastScene = {};
    if (index < 1 || index > static_cast<int>(sceneList.size())) return;
    lastScene = Node::Instantiate(sceneList[static_cast<size_t>(index - 1)], node());
    lastScene.Show();
    sound->Stop();
    backgroundMusic->Play();
    lastScene.SetLocalPosition(Vec3{0, 0, 0}).SetEuler({0, 0, 0}).SetScale(1.f);
    MazeEaterEaterMove::m_life = MazeEaterEaterMove::m_maxLife;
    play_.SetLevel(index);
    if (Manager()) Manager()->ShowInputMode();
}

void MazeEaterGameControl::PlayOnce(const Asset<AudioClip>& clip) { sound->PlayOneShot(clip); }

void MazeEaterGameControl::PlayWin() {
    // The effect plays on the `sound` source, so stopping the music doesn't cut it off.
    PlayOnce(win);
    backgroundMusic->Stop();
}

void MazeEaterGameControl::PlayLose() {
    PlayOnce(lose);
    backgroundMusic->Stop();
}

void MazeEaterGameControl::ShowWin(bool isShow) {
    if (isShow && lastScene) lastScene.Hide();
    winCanvas.SetActive(isShow);
}

// Reads the level to be played next. An empty entry is written as "01" and counts as 1; text that
// isn't a number also gives 1.
int MazeEaterGameControl::GetMaxScene() {
    const std::string stored = Preferences::GetString(kSceneKey);
    if (stored.empty()) {
        Preferences::SetString(kSceneKey, "01");
        return 1;
    }
    return ParseInt(stored).value_or(1);
}

// The manager

void MazeEaterGameManager::OnCreated() {
    Instant = this;
    // A new game starts afresh, whatever the last one left: its score and its pause.
    m_score = 0;
    m_paused = false;
    m_eatedDot = 0;
}

void MazeEaterGameManager::OnStarted() {
    // Adds nothing, but writes the score and the record to their labels and to the frame.
    AddScore(0);
    Node restart = World::FindWithTag("Restart");
    if (!restart) restart = node().parent().Find("Canvas/GameOver");
    if (restart) restart.Hide();
    MazeEaterGhost::m_Restart = restart;
    if (m_highScoreText) {
        m_highScore = Preferences::GetInt(kHighScoreKey, 0);
        m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(m_highScore);
    }
    // The stored mode is 0 for the keys and 1 for the stick; with nothing stored the keys are
    // used.
    if (m_ButtonToggle && m_RockerToggle) SetMode(!Preferences::HasKey(kModeKey) || Preferences::GetInt(kModeKey) == 0);
    if (m_muted) {
        m_muteButton->sprite = "icons/sound_off";
        Host()->sound->mute = Host()->backgroundMusic->mute = true;
    }
    ShowInputMode();
}

void MazeEaterGameManager::OnDestroyed() {
    // A record made in a game that is simply left gets stored here. AddScore raises it in memory
    // only.
    SaveHighScore();
    if (Instant == this) Instant = nullptr;
}

void MazeEaterGameManager::OnFrame() {
    if (m_lifeText) m_lifeText->text = "X " + std::to_string(MazeEaterEaterMove::m_life);
}

void MazeEaterGameManager::AddScore(int n) {
    m_score += n;
    m_highScore = std::max(m_highScore, m_score);
    if (m_scoreText) m_scoreText->text = std::to_string(m_score);
    if (m_highScoreText) m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(m_highScore);
    Host()->play().SetScore(m_score);
}

void MazeEaterGameManager::SaveHighScore() {
    // Writes only a higher value, so it may be called at several ends of a game without lowering
    // the stored record.
    if (m_highScore > Preferences::GetInt(kHighScoreKey, 0)) Preferences::SetInt(kHighScoreKey, m_highScore);
}

void MazeEaterGameManager::ReStart() {
    // The record carries the score as it stands; the reload starts everything afresh.
    SaveHighScore();
    Host()->play().Replay();
}

void MazeEaterGameManager::GoHome() {
    SaveHighScore();
    Host()->play().Leave();
}

void MazeEaterGameManager::Pause() {
    m_paused = !m_paused;
    m_pauseButton->sprite = m_paused ? "icons/play" : "icons/pause";
}

void MazeEaterGameManager::Mute() {
    m_muted = !m_muted;
    m_muteButton->sprite = m_muted ? "icons/sound_off" : "icons/sound_on";
    Host()->sound->mute = Host()->backgroundMusic->mute = m_muted;
}

// Sets both toggles as opposites. Should writing isOn raise its change event, the handler works
// out the same mode from its toggle, so the nested call changes nothing. Which controls are
// visible changes later, in ShowInputMode.
void MazeEaterGameManager::SetMode(bool useKeys) {
    m_ButtonMode = useKeys;
    m_RockerMode = !useKeys;
    m_ButtonToggle->isOn = useKeys;
    m_RockerToggle->isOn = !useKeys;
    Preferences::SetInt(kModeKey, useKeys ? 0 : 1);
}

void MazeEaterGameManager::OnButtonToggleStateChanged() { SetMode(m_ButtonToggle->isOn); }
void MazeEaterGameManager::OnRockerToggleStateChanged() { SetMode(!m_RockerToggle->isOn); }

void MazeEaterGameManager::ShowInputMode() {
    keys.SetActive(m_ButtonMode);
    stick.SetActive(m_RockerMode);
}

// Only opens the chooser. The level on screen stays, paused, until OK replaces it or GoHome lets
// it go on.
void MazeEaterGameManager::LoadScene() {
    MazeEaterEaterMove::m_life = MazeEaterEaterMove::m_maxLife;
    m_paused = true;
    chooser.Get<MazeEaterChooseLevelManager>().Open();
}

void MazeEaterGameManager::GoIntroductionScene() {
    m_paused = true;
    intro.Show();
    intro.Get<MazeEaterIntroManager>().ShowCanvas(0);
}

void MazeEaterGameManager::Win() {
    MazeEaterGameControl& host = *Host();
    const NextLevel next = AfterWinning(host.CurSceneNum);
    // Stored before the level is swapped, so the next start finds the right level. The score isn't
    // reset: it carries on from level to level, unlike after a choice in the chooser.
    Preferences::SetString(kSceneKey, next.stored);
    if (next.allWon) {
        host.ShowWin(true);
        host.PlayWin();
    } else {
        host.SetCurentScene(next.level);
    }
    host.CurSceneNum = next.level;
}

Routine MazeEaterGameManager::Revenge(Node ghost) {
    co_await Seconds(10);
    // The level may have been replaced during the ten seconds, and the ghost with it. Otherwise it
    // comes back at the origin, in the middle of the house.
    if (!ghost) co_return;
    ghost.SetPosition(Vec3{0, 0, 0});
    ghost.Show();
}

// The chooser, the introduction and the end

void MazeEaterChooseLevelManager::Open() {
    // The mark is the highest level won, so the chooser reaches up to that one. The default of 1
    // offers the first level to a new player.
    m_highestLevel = m_nowIndex = Preferences::GetInt(kHighestLevelKey, 1);
    node().Show();
    ShowLevel();
}

void MazeEaterChooseLevelManager::ShowLevel() {
    m_levelText->text = fmt::format(fmt::runtime(TipsController::Text("第{0}关")), m_nowIndex);
    // The frame shows the level being browsed, though none is loaded yet; GoHome sets it back to
    // the one being played.
    if (Host()) Host()->play().SetLevel(m_nowIndex);
}

void MazeEaterChooseLevelManager::OnFrame() {
    m_advanceButton.SetActive(m_highestLevel > 1 && m_nowIndex < m_highestLevel);
    m_retreatButton.SetActive(m_highestLevel > 1 && m_nowIndex > 1);
}

void MazeEaterChooseLevelManager::Advanve() {
    if (m_nowIndex >= m_highestLevel) return;
    ++m_nowIndex;
    ShowLevel();
}

void MazeEaterChooseLevelManager::Retreat() {
    if (m_nowIndex <= 1) return;
    --m_nowIndex;
    ShowLevel();
}

void MazeEaterChooseLevelManager::OK() {
    // Stores the choice first and then loads by reading it back, so what is played and what is
    // stored can't differ. The score starts again at 0, while the record in memory is kept.
    Preferences::SetString(kSceneKey, StoredLevel(m_nowIndex));
    MazeEaterGameManager::m_score = 0;
    if (Manager()) Manager()->AddScore(0);
    node().Hide();
    MazeEaterGameManager::m_paused = false;
    // The loading of the stored level: its copy on screen.
    MazeEaterGameControl& host = *Host();
    host.ShowWin(false);
    host.SetCurentScene(StoredLevelNumber());
    host.CurSceneNum = StoredLevelNumber();
}

void MazeEaterChooseLevelManager::GoHome() {
    node().Hide();
    MazeEaterGameManager::m_paused = false;
    if (Host()) Host()->play().SetLevel(Host()->CurSceneNum);
}

void MazeEaterIntroManager::ShowCanvas(int index) {
    // Needs at least one page: for an empty list the upper bound would be -1, below the lower one,
    // which std::clamp doesn't allow.
    m_curIndex = std::clamp(index, 0, static_cast<int>(m_canvas.size()) - 1);
    for (int i = 0; i < static_cast<int>(m_canvas.size()); ++i)
        m_canvas[static_cast<size_t>(i)].SetActive(i == m_curIndex);
}

void MazeEaterIntroManager::OnFrame() {
    m_retreateButton.SetActive(m_curIndex > 0);
    m_advanceButton.SetActive(m_curIndex < static_cast<int>(m_canvas.size()) - 1);
}

void MazeEaterIntroManager::GoHome() {
    MazeEaterGameManager::m_paused = false;
    node().Hide();
    // After the last level the end panel is up and the level was hidden by ShowWin, so it must
    // stay hidden then.
    if (Host() && Host()->lastScene && !Host()->winCanvas.activeSelf()) Host()->lastScene.Show();
}

void MazeEaterWinSceneManager::OnEnabled() {
    m_scoreText->text = TipsController::Text("通关得分：") + std::to_string(MazeEaterGameManager::m_score);
    m_highScoreText->text = TipsController::Text("最高分：") + std::to_string(MazeEaterGameManager::m_highScore);
    m_life->text = TipsController::Text("剩余生命：") + std::to_string(MazeEaterEaterMove::m_life);
}

// A percentage from 0 to 100, shared as a static: ShowAudioSize changes it and the next frame's
// OnFrame applies it, 75 becoming a volume of 0.75.
void MazeEaterBackgrounMusic::OnCreated() { m_audioSize = Preferences::GetInt(kAudioSizeKey, 100); }

void MazeEaterBackgrounMusic::OnFrame() { m_audioSource->volume = static_cast<float>(m_audioSize) / 100; }

void MazeEaterAudioText::OnCreated() {
    m_audioSlider->value = static_cast<float>(Preferences::GetInt(kAudioSizeKey, 100)) / 100;
    m_text->text = std::to_string(static_cast<int>(m_audioSlider->value * 100));
}

void MazeEaterAudioText::ShowAudioSize() {
    // Cuts off the fraction: a slider at 0.755 shows and stores 75.
    const int n = static_cast<int>(m_audioSlider->value * 100);
    m_text->text = std::to_string(n);
    Preferences::SetInt(kAudioSizeKey, n);
    MazeEaterBackgrounMusic::m_audioSize = n;
}

}  // namespace orvanta::maze_eater
