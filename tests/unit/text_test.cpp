// Text on its way into message boxes: UTF-8 decoding, and the kit's reports.
#include <gtest/gtest.h>

#include <string>

#include "platform/Graphics.h"
#include "platform/MainWindow.h"
#include "platform/Utf8.h"

namespace {

// Checks the conversions between UTF-8 and wide strings and the text of the kit's exceptions. A
// table of byte strings is decoded and compared with the wide text each must give, and a further
// test encodes decoded text again. The last test builds exceptions directly, without throwing
// them, and searches their reports.
struct DecodeCase {
    const char* rule;
    std::string bytes;
    std::wstring text;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.rule; }
};

class Utf8Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decoding, KeepsEveryCharacterAndMarksEveryBadByte)
{
    EXPECT_EQ(WideFromUtf8(GetParam().bytes), GetParam().text) << GetParam().rule;
}

// Each refused byte yields its own U+FFFD. In the cut sequence E2 wants two continuation bytes but
// finds only 82, so both are marked and the z survives. C0 AF would spell a slash in two bytes,
// and ED A0 80 would give the surrogate D800.
INSTANTIATE_TEST_SUITE_P(
    Rules, Utf8Decoding,
    ::testing::Values(DecodeCase{"ASCII stands as it is", "invalid random_device value", L"invalid random_device value"},
                      DecodeCase{"two-byte characters", "caf\xc3\xa9", L"caf\u00e9"},
                      DecodeCase{"three-byte characters", "\xe2\x82\xac", L"\u20ac"},
                      DecodeCase{"four-byte characters", "\xf0\x9f\x90\x8d", L"\U0001F40D"},
                      DecodeCase{"a stray byte becomes U+FFFD", "a\xffz", L"a\uFFFDz"},
                      DecodeCase{"a cut sequence: its lead is replaced, the rest read anew", "\xe2\x82z",
                                 L"\uFFFD\uFFFDz"},
                      DecodeCase{"an overlong form is refused", "\xc0\xaf", L"\uFFFD\uFFFD"},
                      DecodeCase{"an encoded surrogate is refused", "\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"}));

TEST(Utf8Encoding, RoundTripsWhatItDecodes)
{
    // Holds characters of one, two, three and four bytes. Only valid text can come back unchanged,
    // since a bad byte would return as an encoded U+FFFD.
    const std::string text = "Tovi \xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x8d";
    EXPECT_EQ(Utf8FromWide(WideFromUtf8(text)), text);
}

TEST(KitReports, NameTheNoteTheSourceAndTheResult)
{
    const Graphics::Exception e(L"platform/Graphics.cpp", 42, L"The frame could not be shown", L"device lost");
    const std::wstring report = e.Report();
    // The parts are searched for one by one, so the report's layout and order may change freely.
    for (const wchar_t* part : {L"The frame could not be shown", L"platform/Graphics.cpp", L"42", L"device lost"}) {
        EXPECT_NE(report.find(part), std::wstring::npos) << "missing: " << Utf8FromWide(part);
    }
    EXPECT_EQ(e.Caption(), L"Kit Graphics Exception");
    EXPECT_EQ(MainWindow::Exception(L"f", 1, L"n").Caption(), L"Windows Exception");
}

}  // namespace
