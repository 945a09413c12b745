// Which fault the preloaded library injects, from the environment:
// TOVI_FAULT names it, TOVI_FAULT_AFTER is the number of frames presented
// before a present-time fault strikes (default 0).
#pragma once

#include <string_view>

namespace fault {

// Whether TOVI_FAULT names this fault.
bool Is(std::string_view name);

// One more frame presented; journals "present <count>".
void CountPresent();

// Whether the named present-time fault strikes now: it is chosen and its
// frames have been presented (with none, "surface-lost" already strikes
// while the Graphics is made). Journals "fault <name>" when it does.
bool StrikesNow(std::string_view name);

}  // namespace fault
