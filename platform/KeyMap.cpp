/*
 * Serves the message pump in two steps: a scancode becomes a virtual-key code, then that code and
 * the Shift state become a character. Unbroken runs of keys are converted by an offset, the rest
 * by a linear search of one constant table. Neither function keeps state, and both return 0 for
 * what they cannot map; the pump then drops the key event or posts no WM_CHAR.
 */
#include "KeyMap.h"

namespace {

// One row of the table below. Each scancode has a single row, so row order does not matter, but
// scancodes may share a code: both Ctrl keys give 0x11.
struct KeyPair {
    SDL_Scancode scancode;
    unsigned char virtualKey;
};

// Keys outside the letter, digit and function-key runs.
constexpr KeyPair Others[] = {
    {SDL_SCANCODE_RETURN, 0x0D},       {SDL_SCANCODE_KP_ENTER, 0x0D},
    {SDL_SCANCODE_ESCAPE, 0x1B},       {SDL_SCANCODE_BACKSPACE, 0x08},
    {SDL_SCANCODE_TAB, 0x09},          {SDL_SCANCODE_SPACE, 0x20},
    {SDL_SCANCODE_MINUS, 0xBD},        {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},  {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_BACKSLASH, 0xDC},    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
    {SDL_SCANCODE_SEMICOLON, 0xBA},    {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_GRAVE, 0xC0},        {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, 0xBE},       {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_CAPSLOCK, 0x14},     {SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_SCROLLLOCK, 0x91},   {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_INSERT, 0x2D},       {SDL_SCANCODE_HOME, 0x24},
    {SDL_SCANCODE_PAGEUP, 0x21},       {SDL_SCANCODE_DELETE, 0x2E},
    {SDL_SCANCODE_END, 0x23},          {SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_RIGHT, 0x27},        {SDL_SCANCODE_LEFT, 0x25},
    {SDL_SCANCODE_DOWN, 0x28},         {SDL_SCANCODE_UP, 0x26},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A},  {SDL_SCANCODE_KP_MINUS, 0x6D},
    {SDL_SCANCODE_KP_PLUS, 0x6B},      {SDL_SCANCODE_KP_PERIOD, 0x6E},
    {SDL_SCANCODE_KP_0, 0x60},         {SDL_SCANCODE_APPLICATION, 0x5D},
    {SDL_SCANCODE_LCTRL, 0x11},        {SDL_SCANCODE_RCTRL, 0x11},
    {SDL_SCANCODE_LSHIFT, 0x10},       {SDL_SCANCODE_RSHIFT, 0x10},
    {SDL_SCANCODE_LALT, 0x12},         {SDL_SCANCODE_RALT, 0x12},
    {SDL_SCANCODE_LGUI, 0x5B},         {SDL_SCANCODE_RGUI, 0x5C},
};

}  // namespace

unsigned char VirtualKeyFromScancode(SDL_Scancode scancode)
{
    // SDL numbers A to Z consecutively, so the distance from A carries over: D is 3 past A and
    // gives 'A' + 3 = 0x44.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<unsigned char>('A' + (scancode - SDL_SCANCODE_A));
    }
    // SDL orders the top row 1..9, 0; Windows codes run '0'..'9'.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<unsigned char>('1' + (scancode - SDL_SCANCODE_1));
    }
    if (scancode == SDL_SCANCODE_0) {
        return '0';
    }
    // SDL puts keypad 0 after keypad 9, while its Windows code 0x60 comes before 0x61, so this
    // offset cannot cover it and Others holds it.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
        return static_cast<unsigned char>(0x61 + (scancode - SDL_SCANCODE_KP_1));
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<unsigned char>(0x70 + (scancode - SDL_SCANCODE_F1));
    }
    for (const KeyPair& pair : Others) {
        if (pair.scancode == scancode) {
            return pair.virtualKey;
        }
    }
    return 0;
}

wchar_t CharacterFromVirtualKey(unsigned char vk, bool shift)
{
    // Letter codes equal uppercase ASCII, so only the unshifted case moves: 0x44 - 0x41 + 0x61 =
    // 0x64, 'd'.
    if (vk >= 'A' && vk <= 'Z') {
        return static_cast<wchar_t>(shift ? vk : vk - 'A' + 'a');
    }
    // A shifted digit matches nothing further down and ends as 0.
    if (vk >= '0' && vk <= '9' && !shift) {
        return static_cast<wchar_t>(vk);
    }
    if (vk >= 0x60 && vk <= 0x69) {
        return static_cast<wchar_t>('0' + (vk - 0x60));
    }
    switch (vk) {
    case 0x0D: return L'\r';
    case 0x08: return L'\b';
    case 0x09: return L'\t';
    case 0x1B: return 0x1B;
    case 0x20: return L' ';
    default: return 0;
    }
}
