// Every failure ends in one message box, with the caption and text of its
// kind, owned by the window when the window exists, and a failing exit.
#include <gtest/gtest.h>

#include <optional>

#include "FaultEnvironment.h"
#include "GameRun.h"
#include "JournalEntries.h"
#include "ScratchFolder.h"
#include "XSession.h"

namespace {

using namespace std::chrono_literals;

const std::string LoopEnding = "\n\nException caught at Windows message loop.";
const std::string CreationEnding = "\n\nException caught at main window creation.";
constexpr int FailedAndReported = 1;
constexpr unsigned long PlainOkBox = 0;  // no icon flag, one OK button
constexpr int FramesBefore = 3;

struct InnerCase {
    const char* name;
    FaultChoice fault;
    const char* caption;
    std::optional<std::string> message;  // the text before the ending, where it is fixed
    const char* reportMentions;          // for the kit's reports: the failing call's error
    bool graphicsAsked;                  // a renderer or window surface was requested
};

const InnerCase InnerCases[] = {
    {"GraphicsCannotBeSetUp", {"no-graphics"}, "Kit Graphics Exception", std::nullopt,
     "injected fault: no window surface", true},
    {"WindowSurfaceLostWhilePresenting", {"surface-lost", FramesBefore}, "Kit Graphics Exception",
     std::nullopt, "injected fault: no window surface", true},
    {"WindowSurfaceNotShown", {"show-fails", FramesBefore}, "Kit Graphics Exception", std::nullopt,
     "injected fault: window surface not shown", true},
    {"TextureNotUpdated", {"texture-fails", FramesBefore, true}, "Kit Graphics Exception", std::nullopt,
     "injected fault: texture not updated", true},
    {"TextureNotDrawn", {"copy-fails", FramesBefore, true}, "Kit Graphics Exception", std::nullopt,
     "injected fault: texture not drawn", true},
    {"StandardExceptionInTheLoop", {"throw-standard", FramesBefore}, "Unhandled STL Exception",
     "caf\xc3\xa9 \xef\xbf\xbd", nullptr, true},
    {"OtherExceptionInTheLoop", {"throw-other", FramesBefore}, "Unhandled Non-STL Exception", "", nullptr,
     true},
    {"RandomDeviceCannotBeOpened", {"random-open"}, "Unhandled STL Exception", "invalid random_device value",
     nullptr, false},
    {"RandomDeviceCannotBeRead", {"random-read"}, "Unhandled STL Exception", "invalid random_device value",
     nullptr, false},
};

void PrintTo(const InnerCase& c, std::ostream* out) { *out << c.name; }

class InnerReport : public testing::TestWithParam<InnerCase> {};

// What one report's box must say.
struct ExpectedBox {
    bool owned;
    const char* caption;
    std::optional<std::string> message;  // the text before the ending, where it is fixed
    const char* reportMentions;          // for the kit's reports: the failing call's error
    const std::string& ending;
};

// Runs the game on its own desktop with the fault, expects it to end with
// exactly that one box and a failing exit, and returns its journal.
std::vector<JournalEntry> RunToOneBox(const FaultChoice& fault, const ExpectedBox& expected)
{
    XSession session;
    const auto journalPath = session.Scratch() / "journal";
    GameRun game(session, FaultEnvironment(journalPath, fault), WindowWait::DontAwait);
    const auto status = game.WaitForExit(10s);
    EXPECT_TRUE(status) << "the game ran on; the fault never struck";
    if (status) {
        EXPECT_TRUE(status->exited && status->code == FailedAndReported) << status->Describe();
    }

    std::vector<JournalEntry> journal = ReadJournal(journalPath);
    const std::vector<RecordedBox> boxes = Boxes(journal);
    EXPECT_EQ(boxes.size(), 1u) << game.Output();
    if (boxes.empty()) {
        return journal;
    }
    const RecordedBox& box = boxes.front();
    EXPECT_EQ(box.flags, PlainOkBox);
    EXPECT_EQ(box.owned, expected.owned) << "inner reports belong to the window, outer ones to no one";
    EXPECT_EQ(box.caption, expected.caption);
    EXPECT_TRUE(box.text.ends_with(expected.ending)) << box.text;
    if (expected.message) {
        EXPECT_EQ(box.text, *expected.message + expected.ending);
    }
    if (expected.reportMentions != nullptr) {
        EXPECT_NE(box.text.find(expected.reportMentions), std::string::npos) << box.text;
    }
    return journal;
}

TEST_P(InnerReport, OneBoxOwnedByTheWindowThenAFailingExit)
{
    const InnerCase& c = GetParam();
    const std::vector<JournalEntry> journal =
        RunToOneBox(c.fault, {true, c.caption, c.message, c.reportMentions, LoopEnding});
    // The frame the fault struck in was never shown.
    EXPECT_EQ(Count(journal, "present"), c.fault.framesBefore);
    EXPECT_EQ(Count(journal, "renderer") + Count(journal, "surface") > 0, c.graphicsAsked);
}

INSTANTIATE_TEST_SUITE_P(Faults, InnerReport, testing::ValuesIn(InnerCases),
                         [](const testing::TestParamInfo<InnerCase>& info) { return info.param.name; });

TEST(OuterReport, NoDisplayGivesAnUnownedWindowsExceptionBoxAndAFailingExit)
{
    const ScratchFolder folder("tovi-fault");
    const auto journalPath = folder.Path() / "journal";
    const auto [status, output] = RunWithoutDisplay(FaultEnvironment(journalPath));
    ASSERT_TRUE(status) << "the game kept running without a display";
    EXPECT_TRUE(status->exited && status->code == FailedAndReported) << status->Describe();

    const std::vector<RecordedBox> boxes = Boxes(ReadJournal(journalPath));
    ASSERT_EQ(boxes.size(), 1u) << output;
    EXPECT_EQ(boxes.front().flags, PlainOkBox);
    EXPECT_FALSE(boxes.front().owned) << "the outer report's box has no owner";
    EXPECT_EQ(boxes.front().caption, "Windows Exception");
    EXPECT_TRUE(boxes.front().text.ends_with(CreationEnding)) << boxes.front().text;
    EXPECT_GT(boxes.front().text.size(), CreationEnding.size()) << "the kit's report is missing";
}

struct OuterCase {
    const char* name;
    FaultChoice fault;
    const char* caption;
    std::optional<std::string> message;  // the text before the ending, where it is fixed
    const char* reportMentions;
    int failedBoxes;  // inner reports whose box failed on the way
};

const OuterCase OuterCases[] = {
    {"WindowCannotBeCreated", {"no-window"}, "Windows Exception", std::nullopt, "injected fault: no window", 0},
    {"StandardExceptionMakingTheWindow", {"window-throws-standard"}, "Unhandled STL Exception",
     "caf\xc3\xa9 \xef\xbf\xbd", nullptr, 0},
    {"OtherExceptionMakingTheWindow", {"window-throws-other"}, "Unhandled Non-STL Exception", "", nullptr, 0},
    {"TheInnerReportFails", {"no-graphics", 0, false, true}, "Unhandled STL Exception",
     "the box could not be shown", nullptr, 1},
};

void PrintTo(const OuterCase& c, std::ostream* out) { *out << c.name; }

class OuterReportOnADisplay : public testing::TestWithParam<OuterCase> {};

TEST_P(OuterReportOnADisplay, OneBoxWithNoOwnerThenAFailingExit)
{
    const OuterCase& c = GetParam();
    const std::vector<JournalEntry> journal =
        RunToOneBox(c.fault, {false, c.caption, c.message, c.reportMentions, CreationEnding});
    EXPECT_EQ(Count(journal, "box-failed"), c.failedBoxes);
}

INSTANTIATE_TEST_SUITE_P(Faults, OuterReportOnADisplay, testing::ValuesIn(OuterCases),
                         [](const testing::TestParamInfo<OuterCase>& info) { return info.param.name; });

}  // namespace
