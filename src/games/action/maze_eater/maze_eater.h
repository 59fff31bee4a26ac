#pragma once

#include "eater.h"
#include "ghosts.h"
#include "screens.h"

namespace orvanta::maze_eater {

/// What the eater, the ghosts and the screens all ask of the level under way.
inline MazeEaterGameControl* Host() { return MazeEaterGameControl::intance; }
inline MazeEaterGameManager* Manager() { return MazeEaterGameManager::Instant; }
inline bool Halted() { return MazeEaterGameManager::m_paused || MazeEaterWinCondiction::m_isWin; }
inline Vec2 Flat(Node node) { return Vec2(node.position()); }
/// The stored level, as every reader of it takes it.
inline int StoredLevelNumber() { return MazeEaterGameControl::GetMaxScene(); }

}  // namespace orvanta::maze_eater
