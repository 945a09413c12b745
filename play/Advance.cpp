#include "World.h"

// Filled in by the play issue.
void World::Advance() {}
void World::Step() {}
