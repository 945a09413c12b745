// Every global operator new of the test binary, counted. SDL's own C
// allocations (malloc) are not ours and are not counted.
#pragma once

namespace counting_new {

// Allocations made through any form of operator new since the start.
long Allocations();

}  // namespace counting_new
