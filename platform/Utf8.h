// Conversions between the game's wide strings and UTF-8, the encoding SDL,
// the terminal and the command line speak.
#pragma once

#include <string>
#include <string_view>

// Decodes UTF-8; every byte that does not begin a valid sequence becomes
// U+FFFD, so no input is lost silently or turned into an unrelated character.
std::wstring WideFromUtf8(std::string_view text);

// Encodes a wide string; an unpaired surrogate or a value past U+10FFFF
// becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);
