// The window's key set: what a sequence of key events leaves held.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/KitFixture.h"
#include "platform/VirtualKeys.h"

namespace {

// Queues SDL key and window events for a MainWindow, has them dispatched, and then asks IsKeyDown
// what is held. One parameterised suite plays a short sequence of key events and looks at a single
// key afterwards. A second presses one scancode per case and looks it up by its virtual-key code,
// and a separate test takes the focus away. The order matters throughout: events are pushed first,
// DispatchPending carries them to the window, and only then is the key set read.
struct KeyEvent {
    SDL_Scancode scancode;
    bool down;
    // The defaults let a case write {scancode, true} for a first press with no modifier; only the
    // auto-repeat and Alt cases spell these out.
    bool repeat = false;
    Uint16 modifiers = KMOD_NONE;
};

struct KeySetCase {
    const char* rule;
    std::vector<KeyEvent> events;
    // The one key that is looked at. Events for another key, such as A in the last case, are there
    // to show that they leave this one alone.
    unsigned char virtualKey;
    bool heldAfter;
    friend void PrintTo(const KeySetCase& c, std::ostream* os) { *os << c.rule; }
};

class KeySet : public ::testing::TestWithParam<KeySetCase> {
protected:
    // GoogleTest builds the fixture anew for each case, so no key held in one case is still held
    // in the next.
    MainWindow window{nullptr, L""};
};

TEST_P(KeySet, FollowsKeyMessages)
{
    const KeySetCase& c = GetParam();
    for (const KeyEvent& e : c.events) {
        testkit::PushKey(window, e.scancode, e.down, e.repeat, e.modifiers);
    }
    // The whole sequence is queued before this, so the window works through it in one go. For the
    // Left case that is down, up, repeat: set, cleared, and left clear.
    testkit::DispatchPending();
    EXPECT_EQ(window.IsKeyDown(c.virtualKey), c.heldAfter) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KeySet,
    ::testing::Values(
        KeySetCase{"a key-down sets its bit", {{SDL_SCANCODE_UP, true}}, vk::Up, true},
        KeySetCase{"a key-up clears it", {{SDL_SCANCODE_UP, true}, {SDL_SCANCODE_UP, false}}, vk::Up, false},
        KeySetCase{"auto-repeats after a release set nothing",
                   {{SDL_SCANCODE_LEFT, true}, {SDL_SCANCODE_LEFT, false}, {SDL_SCANCODE_LEFT, true, true}},
                   vk::Left, false},
        KeySetCase{"a key pressed with Alt held is a system key and sets nothing",
                   {{SDL_SCANCODE_RETURN, true, false, KMOD_LALT}}, vk::Return, false},
        KeySetCase{"a release with Alt held is a system key-up and clears nothing",
                   {{SDL_SCANCODE_DOWN, true}, {SDL_SCANCODE_DOWN, false, false, KMOD_LALT}}, vk::Down, true},
        KeySetCase{"other keys leave a held key alone",
                   {{SDL_SCANCODE_RIGHT, true}, {SDL_SCANCODE_A, true}, {SDL_SCANCODE_A, false}}, vk::Right, true}));

struct KeyCode {
    SDL_Scancode scancode;
    unsigned char virtualKey;
};

class KeyCodes : public ::testing::TestWithParam<KeyCode> {
protected:
    MainWindow window{nullptr, L""};
};

// The keys the game reads, by the Windows codes it asks for them with.
TEST_P(KeyCodes, ReachTheGameByTheirWindowsCode)
{
    testkit::PushKey(window, GetParam().scancode, true);
    testkit::DispatchPending();
    EXPECT_TRUE(window.IsKeyDown(GetParam().virtualKey)) << int(GetParam().virtualKey);
}

// The top-row 1 and the keypad 1 must stay apart, as 0x31 and 0x61, while both Enter keys must
// give the same 0x0D.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCodes,
                         ::testing::Values(KeyCode{SDL_SCANCODE_1, 0x31}, KeyCode{SDL_SCANCODE_4, 0x34},
                                           KeyCode{SDL_SCANCODE_0, 0x30}, KeyCode{SDL_SCANCODE_KP_1, 0x61},
                                           KeyCode{SDL_SCANCODE_KP_4, 0x64}, KeyCode{SDL_SCANCODE_KP_0, 0x60},
                                           KeyCode{SDL_SCANCODE_RETURN, 0x0D},
                                           KeyCode{SDL_SCANCODE_KP_ENTER, 0x0D}, KeyCode{SDL_SCANCODE_UP, 0x26},
                                           KeyCode{SDL_SCANCODE_DOWN, 0x28}, KeyCode{SDL_SCANCODE_LEFT, 0x25},
                                           KeyCode{SDL_SCANCODE_RIGHT, 0x27}, KeyCode{SDL_SCANCODE_A, 'A'},
                                           KeyCode{SDL_SCANCODE_F5, 0x74}));

TEST(KeySetFocus, LosingTheFocusReleasesEveryKey)
{
    MainWindow window(nullptr, L"");
    testkit::PushKey(window, SDL_SCANCODE_UP, true);
    testkit::PushKey(window, SDL_SCANCODE_3, true);
    testkit::DispatchPending();
    // Without this check the two expectations at the end would also pass on a window that had
    // never taken the keys.
    ASSERT_TRUE(window.IsKeyDown(vk::Up));

    testkit::PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    testkit::DispatchPending();
    EXPECT_FALSE(window.IsKeyDown(vk::Up));
    // A second held key shows that the loss of focus empties the set and does not just drop one
    // key.
    EXPECT_FALSE(window.IsKeyDown(vk::Digit0 + 3));
}

}  // namespace
