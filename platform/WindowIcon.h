// The window's icon, at 32 and 16 pixels.
#pragma once

struct SDL_Window;

// Gives the window the game's icon. A window without it still works, so
// nothing here fails.
void SetWindowIcon(SDL_Window* window);
