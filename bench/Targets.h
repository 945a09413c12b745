// The targets, judged on the figures of this one run, and printed.
#pragma once

#include "Figures.h"

namespace bench {

// Prints each target with its figures and whether it is met. False when a
// target that was measured is not met.
bool PrintTargets(const FigureReporter& figures);

}  // namespace bench
