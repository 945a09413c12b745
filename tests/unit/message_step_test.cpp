// The frame loop's message step: all that is pending before a frame, nothing
// once the quit message has gone.
#include <gtest/gtest.h>

#include "tests/support/KitFixture.h"
#include "play/PumpMessages.h"
#include "platform/VirtualKeys.h"

namespace {

// Checks PumpMessages against real queued input: it returns true when a frame is due and false
// when it meets the quit message, which it leaves in the caller's MSG. The tests queue events
// through the test kit, run one step, and read the window's key set to see what was dispatched.
// The last one goes below PumpMessages and takes the quit message from the queue by hand.
TEST(MessageStep, DispatchesEveryPendingMessageBeforeTheFrame)
{
    MainWindow window(nullptr, L"");
    testkit::PushKey(window, SDL_SCANCODE_UP, true);
    testkit::PushKey(window, SDL_SCANCODE_2, true);
    testkit::PushKey(window, SDL_SCANCODE_RETURN, true);
    MSG msg;
    EXPECT_TRUE(PumpMessages(msg));
    EXPECT_TRUE(window.IsKeyDown(vk::Up));
    EXPECT_TRUE(window.IsKeyDown(vk::Digit0 + 2));
    EXPECT_TRUE(window.IsKeyDown(vk::Return));
}

TEST(MessageStep, WithNothingPendingAFrameIsDueAtOnce)
{
    MainWindow window(nullptr, L"");
    // Empties the queue of whatever creating the window may have put there, so that the step
    // really starts with nothing pending.
    testkit::DispatchPending();
    MSG msg;
    EXPECT_TRUE(PumpMessages(msg));
}

TEST(MessageStep, ClosingTheWindowEndsTheLoopAtTheQuitMessage)
{
    MainWindow window(nullptr, L"");
    testkit::PushKey(window, SDL_SCANCODE_LEFT, true);
    testkit::PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);
    MSG msg;
    EXPECT_FALSE(PumpMessages(msg));
    // The step stops at the quit message without overwriting it, so the caller can still read it
    // from msg.
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(window.IsKeyDown(vk::Left)) << "the key before the close was dispatched";

    // Whatever arrives after the quit message is not taken by this step.
    testkit::PushKey(window, SDL_SCANCODE_RIGHT, true);
    EXPECT_FALSE(window.IsKeyDown(vk::Right));
}

TEST(MessageStep, TheQuitMessageComesOnceAndReachesNoWindow)
{
    MainWindow window(nullptr, L"");
    PostQuitMessage(0);
    MSG msg;
    // Asserted, not just expected, because the lines below read msg, which is filled only when a
    // message was found.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(DispatchMessageW(&msg), 0);
    // PM_REMOVE took the quit message off, and it must not be produced a second time.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
