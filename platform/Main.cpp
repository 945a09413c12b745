// The process's entry: hands the command line to the game's wWinMain, then
// closes SDL once the game is done with it.
#define SDL_MAIN_HANDLED
#include <SDL2/SDL.h>

#include <string>

#include "Utf8.h"
#include "WinApi.h"

int main(int argc, char** argv)
{
    // The arguments after the program name, as one line, the way Windows
    // hands it over.
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            line += ' ';
        }
        line += argv[i];
    }
    std::wstring commandLine = WideFromUtf8(line);

    const int status = wWinMain(nullptr, nullptr, commandLine.data(), 0);
    SDL_Quit();
    return status;
}
