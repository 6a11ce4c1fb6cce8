/*
 * Records what the X screen shows over time and finds when a given picture first appeared. watch
 * stores timed looks at three one-pixel-high rows of the root window, and firstShowing then
 * searches those looks, so watch must run first. Both take their rows from rowsOf and the stored
 * area, which keeps row indexes matched between a look and the image.
 */
#include "ScreenEye.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

namespace {

Display* Of(void* display) {
    return static_cast<Display*>(display);
}

} // namespace

// Null when no display can be opened; watch then records nothing.
ScreenEye::ScreenEye() : m_display(XOpenDisplay(nullptr)) {}

ScreenEye::~ScreenEye() {
    if (m_display)
        XCloseDisplay(Of(m_display));
}

// A quarter, the half and three quarters down: through the table, the plot and the controls.
std::vector<int> ScreenEye::rowsOf(QRect area) const {
    return {area.top() + area.height() / 4, area.top() + area.height() / 2,
            area.top() + area.height() * 3 / 4};
}

void ScreenEye::watch(QRect area, int quietMs, int timeoutMs) {
    m_area = area;
    // Cleared before the early return, so an unusable display or area leaves no looks from an
    // earlier call.
    m_looks.clear();
    if (!m_display || area.isEmpty())
        return;
    Display* display = Of(m_display);
    const Window root = DefaultRootWindow(display);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Counting from the start lets a screen that never changes end the watch after quietMs.
    Clock::time_point changed = Clock::now();
    while (Clock::now() < end) {
        Look look;
        // Taken before the pixels are read, so the time is never later than what the look shows.
        look.at = Clock::now();
        for (const int y : rowsOf(area)) {
            XImage* image = XGetImage(display, root, area.left(), y,
                                      static_cast<unsigned>(area.width()), 1, AllPlanes, ZPixmap);
            // Stays empty when the read fails, but is still stored to keep the later rows at their
            // indexes.
            std::vector<unsigned> row;
            if (image) {
                row.reserve(static_cast<std::size_t>(area.width()));
                for (int x = 0; x < area.width(); ++x)
                    row.push_back(static_cast<unsigned>(XGetPixel(image, x, 0)) & 0xFFFFFFu);
                XDestroyImage(image);
            }
            look.rows.push_back(std::move(row));
        }
        if (!m_looks.empty() && m_looks.back().rows != look.rows)
            changed = look.at;
        m_looks.push_back(std::move(look));
        if (Clock::now() - changed > std::chrono::milliseconds(quietMs))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

std::optional<ScreenEye::Clock::time_point> ScreenEye::firstShowing(const QImage& image) const {
    const std::vector<int> rows = rowsOf(m_area);
    // A smaller image would be read outside its bounds below; of a larger one only the top left
    // part is compared.
    if (image.width() < m_area.width() || image.height() < m_area.height())
        return std::nullopt;
    for (const Look& look : m_looks) {
        std::size_t differ = 0, pixels = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // From screen to image rows: an area with top 100 and height 200 has rows 150, 200 and
            // 250, which are 50, 100 and 150 in the image.
            const int y = rows[row] - m_area.top();
            const std::vector<unsigned>& seen = look.rows[row];
            for (int x = 0; x < static_cast<int>(seen.size()); ++x, ++pixels)
                if (seen[static_cast<std::size_t>(x)] != (image.pixel(x, y) & 0xFFFFFFu))
                    ++differ;
        }
        // At most one pixel in a hundred may differ: 24 of 2400 for three rows of 800. Without the
        // check on pixels, a look whose reads all failed would match.
        if (pixels > 0 && differ * 100 <= pixels) // a cursor or a focus frame's blink
            return look.at;
    }
    return std::nullopt;
}
