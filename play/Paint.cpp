#include "World.h"

// Filled in by the play issue.
void World::Paint() {}
