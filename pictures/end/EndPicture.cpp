#include "EndPicture.h"

// Placeholder until the picture lands: writes nothing.
void PaintEndPicture(int, int, Graphics&) {}
