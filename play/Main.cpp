// The entry point and the frame loop, and the one place failures are caught.
#include <exception>
#include <string>

#include "PumpMessages.h"
#include "World.h"
#include "platform/MainWindow.h"
#include "platform/Utf8.h"
#include "platform/WinApi.h"

namespace {

constexpr const wchar_t* LoopEnding = L"\n\nException caught at Windows message loop.";
constexpr const wchar_t* CreationEnding = L"\n\nException caught at main window creation.";

// Exit statuses: a failure must not look like success to whatever started us.
constexpr int ClosedNormally = 0;
constexpr int FailedAndReported = 1;

// A standard exception's message for a box. Messages are UTF-8 here, so they
// are decoded as such, not widened byte by byte.
std::wstring Widen(const char* message) { return WideFromUtf8(message); }

// Runs the play state and the frame loop; the three inner reports.
int RunInner(MainWindow& window)
{
    try {
        World world(window);
        MSG msg;
        while (PumpMessages(msg)) {
            world.graphics.ClearFrame();
            world.Advance();
            world.Paint();
            world.graphics.PresentFrame();
        }
        return ClosedNormally;
    } catch (const KitException& e) {
        const std::wstring report = e.Report();
        MessageBoxW(window.Handle(), (report + LoopEnding).c_str(), e.Caption().c_str(), MB_OK);
    } catch (const std::exception& e) {
        MessageBoxW(window.Handle(), (Widen(e.what()) + LoopEnding).c_str(), L"Unhandled STL Exception",
                    MB_OK);
    } catch (...) {
        MessageBoxW(window.Handle(), LoopEnding, L"Unhandled Non-STL Exception", MB_OK);
    }
    return FailedAndReported;
}

}  // namespace

int wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int)
{
    try {
        MainWindow window(instance, commandLine);
        return RunInner(window);
    } catch (const KitException& e) {
        const std::wstring report = e.Report();
        MessageBoxW(nullptr, (report + CreationEnding).c_str(), e.Caption().c_str(), MB_OK);
    } catch (const std::exception& e) {
        MessageBoxW(nullptr, (Widen(e.what()) + CreationEnding).c_str(), L"Unhandled STL Exception", MB_OK);
    } catch (...) {
        MessageBoxW(nullptr, CreationEnding, L"Unhandled Non-STL Exception", MB_OK);
    }
    return FailedAndReported;
}
