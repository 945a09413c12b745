// From the rendered photograph to the finished title picture: the telling
// colours set, then the caption and the prompt laid on with exact coverage.
#pragma once

#include "Image.h"

inline constexpr Pixel Lavender{145, 138, 229};

// Throws std::runtime_error when the photograph has the wrong size or the
// result misses one of the colours the picture must hold.
Image ComposeTitlePicture(const Image& photograph);

// The glyph-edge shade that is n sixteenths lavender, n = 1 to 15.
Pixel GlyphEdgeShade(int n);
