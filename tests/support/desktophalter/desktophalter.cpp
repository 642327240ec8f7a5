// Holds Wine's desktop for a whole test run.
//
// The first window on a desktop starts Wine's desktop process, and that process ends
// about a second after the last other process has left the desktop. Started by a test,
// it inherits the test's standard error, which is ctest's output pipe: ctest then waits
// for that pipe until the desktop process ends, long after the test has finished.
// While this program runs (started before ctest, its output going nowhere), the desktop
// process it started stays for the whole run and no test starts another.
//
// It also parks the pointer in the screen's bottom-right corner, where no test window
// lies: a window that appears under the pointer gets mouse messages the test did not send.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // A window that is never shown keeps this thread on the desktop without taking the
    // foreground or the pointer from any test.
    const HWND fenster = CreateWindowExW(0, L"STATIC", L"Desktophalter", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         nullptr, nullptr);
    if (!fenster || !GetDesktopWindow())
        return 1;
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}
