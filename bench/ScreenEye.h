#pragma once

#include <QImage>
#include <QRect>

#include <chrono>
#include <optional>
#include <vector>

// What a person sees: the X display's own pixels, read on a connection of its own, a few rows
// across a window's place on the screen, again and again, each look with its time.
class ScreenEye {
  public:
    using Clock = std::chrono::steady_clock;

    ScreenEye();
    ~ScreenEye();
    ScreenEye(const ScreenEye&) = delete;
    ScreenEye& operator=(const ScreenEye&) = delete;
    bool opened() const { return m_display != nullptr; }

    // Looks at the rows of area (screen pixels) until they have not changed for quietMs, at
    // most for timeoutMs.
    void watch(QRect area, int quietMs, int timeoutMs);
    // The time of the first look whose rows show image (the window's own picture of area) but
    // for a few pixels (a blinking cursor); none when no look did.
    std::optional<Clock::time_point> firstShowing(const QImage& image) const;

  private:
    struct Look {
        Clock::time_point at;
        std::vector<std::vector<unsigned>> rows;
    };
    std::vector<int> rowsOf(QRect area) const;

    void* m_display = nullptr;
    QRect m_area;
    std::vector<Look> m_looks;
};
