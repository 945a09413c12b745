// The frame loop's message step.
#pragma once

#include "platform/WinApi.h"

// Takes, translates and dispatches every pending message, for any window.
// Returns true once none is pending and a frame is due, false as soon as the
// message just dispatched was the quit message: nothing after it is taken.
bool PumpMessages(MSG& msg);
