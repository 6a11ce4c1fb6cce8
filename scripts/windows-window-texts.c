/* Prints the texts a Windows program shows, for the installer's try under Wine: each visible
 * top-level window whose title begins with the text given, then every visible control in it, a
 * line each (UTF-8): the window's or control's text, and a combo box's items (messages that
 * Windows carries across processes).
 * Usage: windows-window-texts.exe TITLE-BEGINNING. Exits 1 when no such window shows.
 * Built by scripts/windows-installer-test (mingw-w64). */
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

static const wchar_t* g_beginning;
static int g_found;

static void Print(const wchar_t* text) {
    char utf8[8192];
    if (!text[0] || text[0] == 0xFFFF) /* none, or an icon's resource number */
        return;
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL) > 0)
        printf("%s\n", utf8);
}

static void PrintTextOf(HWND window) {
    wchar_t text[4096];
    text[0] = 0;
    SendMessageW(window, WM_GETTEXT, sizeof text / sizeof text[0], (LPARAM)text);
    Print(text);
}

static void PrintItemsOf(HWND control) {
    wchar_t kind[64];
    wchar_t text[4096];
    GetClassNameW(control, kind, sizeof kind / sizeof kind[0]);
    if (!_wcsicmp(kind, L"ComboBox")) {
        LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) < 4000) {
                SendMessageW(control, CB_GETLBTEXT, i, (LPARAM)text);
                Print(text);
            }
    }
}

static BOOL CALLBACK OnControl(HWND control, LPARAM unused) {
    (void)unused;
    if (!IsWindowVisible(control))
        return TRUE;
    PrintTextOf(control);
    PrintItemsOf(control);
    return TRUE;
}

static BOOL CALLBACK OnWindow(HWND window, LPARAM unused) {
    wchar_t title[1024];
    (void)unused;
    if (!IsWindowVisible(window))
        return TRUE;
    title[0] = 0;
    GetWindowTextW(window, title, sizeof title / sizeof title[0]);
    if (wcsncmp(title, g_beginning, wcslen(g_beginning)))
        return TRUE;
    g_found = 1;
    Print(title);
    EnumChildWindows(window, OnControl, 0);
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fprintf(stderr, "Usage: windows-window-texts.exe TITLE-BEGINNING\n");
        return 2;
    }
    g_beginning = argv[1];
    EnumWindows(OnWindow, 0);
    return g_found ? 0 : 1;
}
