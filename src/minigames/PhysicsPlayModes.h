#pragma once

#include "views/IPlayMode.h"

#include <memory>

class RandomSource;

// The play-mode factory of the physics games, for the game view: makes the
// game of `kind`, or returns null for a game this program does not contain
// yet (the game view then plays that mode as Trainer). The games' opponents
// draw from the shared random source.
std::shared_ptr<IPlayMode> makePhysicsPlayMode(PlayModeKind kind, Main* app, IPlayModeHost& host);

// The same factory with the opponents drawing from `random` (seeded play).
PlayModeFactory physicsPlayModeFactory(std::shared_ptr<RandomSource> random);
