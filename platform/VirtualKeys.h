// Windows virtual-key codes, the numbers MainWindow::IsKeyDown takes.
#pragma once

namespace vk {
constexpr unsigned char Return = 0x0D;
constexpr unsigned char Left = 0x25;
constexpr unsigned char Up = 0x26;
constexpr unsigned char Right = 0x27;
constexpr unsigned char Down = 0x28;
constexpr unsigned char Digit0 = 0x30;  // '0' .. '9' are 0x30 .. 0x39
constexpr unsigned char Numpad0 = 0x60; // keypad 0 .. 9 are 0x60 .. 0x69
}  // namespace vk
