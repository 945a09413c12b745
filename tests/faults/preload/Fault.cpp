/*
 * Answers from the environment, read afresh at each call, and keeps the process's count of
 * presented frames that decides when a present-time fault starts.
 */
#include "Fault.h"

#include <cstdlib>
#include <string>

#include "Journal.h"

namespace fault {

namespace {

int presented = 0;

int FramesBefore()
{
    const char* after = std::getenv("TOVI_FAULT_AFTER");
    return after != nullptr ? std::atoi(after) : 0;
}

}  // namespace

bool Is(std::string_view name)
{
    const char* chosen = std::getenv("TOVI_FAULT");
    return chosen != nullptr && name == chosen;
}

void CountPresent()
{
    ++presented;
    journal::Write("present", {std::to_string(presented)});
}

bool StrikesNow(std::string_view name)
{
    // With TOVI_FAULT_AFTER at 2, false at counts 0 and 1, true from 2 onwards.
    if (!Is(name) || presented < FramesBefore()) {
        return false;
    }
    journal::Write("fault", {name});
    return true;
}

}  // namespace fault
