/*
 * Paints the end picture from its compile-time table, visiting only written positions.
 */
#include "EndPicture.h"

#include "EndPictureTable.h"

void PaintEndPicture(int x, int y, Graphics& gfx)
{
    for (const EndPictureWrite& w : EndPictureWrites) {
        gfx.WritePixel(x + w.dx, y + w.dy, 0, w.green, w.blue);
    }
}
