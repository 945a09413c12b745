// The preloaded library's record of what the game asked for, one entry a
// line in the file TOVI_FAULT_JOURNAL names: the kind, then its fields,
// separated by tabs; a backslash, tab or line feed inside a field is
// written as \\, \t or \n.
#pragma once

#include <initializer_list>
#include <string_view>

namespace journal {

// Whether a journal file was named; without one the library stays out of
// the way entirely.
bool Enabled();

void Write(std::string_view kind, std::initializer_list<std::string_view> fields = {});

}  // namespace journal
