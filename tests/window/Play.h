// The moves of a whole game, as the tests play it: the fastest pace and
// Enter, then nobody steers, so the serpent runs along its start row into
// the right wall.
#pragma once

#include "GameRun.h"
#include "Picture.h"

// Holds digit 4 (seven frames a step) and Enter.
void StartPlay(GameRun& game);

// Waits until the grid's border is on screen, the sign that play runs, and
// returns that picture. Throws std::runtime_error when it never shows.
Picture AwaitPlay(const GameRun& game);

// Waits until the head stands in the last column, where the next step ends
// play, and then until the picture stops changing; returns that picture.
// Throws std::runtime_error when play does not end in time.
Picture AwaitEndOfPlay(const GameRun& game);
