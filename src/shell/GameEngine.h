#pragma once

#include "shell/GameConstants.h"

// The progress store. Its class constants (task modes, range and task-type
// indexes, level-record indexes, level types) live in GameConstants and are
// reached as GameEngine::NAME.
class GameEngine : public GameConstants {
};
