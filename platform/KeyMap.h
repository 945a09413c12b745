// SDL's physical keys as Windows virtual-key codes.
#pragma once

#include <SDL2/SDL_scancode.h>

// The virtual-key code of a key, or 0 for a key Windows has no code for.
// Keypad digits map to VK_NUMPAD0..9 whatever Num Lock says.
unsigned char VirtualKeyFromScancode(SDL_Scancode scancode);

// The character a key types, for WM_CHAR, or 0 when it types none.
wchar_t CharacterFromVirtualKey(unsigned char virtualKey, bool shift);
