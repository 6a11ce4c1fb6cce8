/*
 * Clears just the minimized bit, so a maximized window stays maximized; under Wine a window not
 * already minimized is minimized first, and Wine is known by a function its ntdll exports.
 */
#include "BringToFront.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

bool RunsUnderWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace

void BringToFront(QWidget& window) {
    if (RunsUnderWine() && !window.isMinimized())
        window.showMinimized();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
