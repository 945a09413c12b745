/*
 * Drains pending messages without blocking, so an empty queue lets the next frame run.
 */
#include "PumpMessages.h"

bool PumpMessages(MSG& msg)
{
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (msg.message == WM_QUIT) {
            return false;
        }
    }
    return true;
}
