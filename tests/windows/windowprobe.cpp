// Tells the Windows checks where a top-level window of a program under wine
// is, as Windows itself sees it: the size of its client area and the screen
// position of the client area's top-left corner.
//
//   windowprobe.exe TITLE   prints "WIDTH HEIGHT X Y", or fails
//
// Built by scripts/ci/windows.sh with the cross compiler alone; it is not
// part of the program.

#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fputs("usage: windowprobe.exe TITLE\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    RECT client{};
    POINT origin{};
    if (!window || !GetClientRect(window, &client) || !ClientToScreen(window, &origin)) {
        std::fputs("windowprobe: no such window\n", stderr);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", client.right - client.left, client.bottom - client.top,
                origin.x, origin.y);
    return 0;
}
