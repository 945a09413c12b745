/*
 * Converts text between UTF-8 and wide strings by way of single code points, one loop for each
 * direction. Both directions put U+FFFD in place of malformed input and carry on, so neither
 * reports an error to its caller. The size of wchar_t, tested at compile time, decides whether
 * code points from 0x10000 up are held as surrogate pairs or as one unit.
 */
#include "Utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Expects a valid code point. With 2-byte wchar_t, U+1F600 leaves 0xF600 after the subtraction and
// is stored as 0xD83D, 0xDE00.
void Append(std::wstring& out, char32_t cp)
{
    if constexpr (sizeof(wchar_t) == 2) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(cp));
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text)
{
    std::wstring out;
    // Enough for the whole result, since no sequence yields more wide units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this sequence length; a lower result is an overlong
        // encoding, such as E0 80 80 for 0.
        char32_t least = 0;
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            out.push_back(static_cast<wchar_t>(Replacement));
            ++i;
            continue;
        }
        int taken = 0;
        // Stops early at the end of the text or at a byte that is not a continuation. E2 82 AC
        // builds 0x2, 0x82, then 0x20AC.
        while (taken < extra && i + 1 + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + 1 + taken]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + 1 + taken]) & 0x3F);
            ++taken;
        }
        if (taken < extra || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // A broken sequence: only its lead byte is replaced, the bytes
            // after it are read again on their own.
            out.push_back(static_cast<wchar_t>(Replacement));
            ++i;
            continue;
        }
        Append(out, cp);
        i += 1 + extra;
    }
    return out;
}

std::string Utf8FromWide(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto cp = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            // Joins a surrogate pair, so 0xD83D, 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The extra increment of i keeps the low half from being read again.
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
                const auto low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        // Must follow the joining step: a surrogate still present here has no partner.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            cp = Replacement;
        }
        // The value picks the shortest form, one to four bytes; U+00E9 takes two, C3 A9.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}
