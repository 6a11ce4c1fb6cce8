#pragma once

#include <vector>

// What a column of a table needs: its cells, its heading on one line (with and without the room
// a sort arrow would take) and wrapped at its widest word, and how it gives way.
struct ColumnNeed {
    enum class Kind {
        Whole,    // tags, dates, numbers, single words: never cut
        FreeText, // words (a remark, an outcome): cut short first, whole in a tooltip
        Empty,    // no cell holds anything: only its heading, wrapped first
    };
    int cells = 0;
    int heading = 0;
    int headingTight = 0; // without the arrow's room where no arrow shows
    int headingWrapped = 0;
    Kind kind = Kind::Whole;
};

// The columns' widths in room: each as wide as its cells and heading ask when all fit; else the
// headings give up the room of arrows not shown, then the empty columns' headings wrap, then the
// free-text columns give way (the widest first, down to leastFreeText or their heading's widest
// word), then the other headings wrap. Room left over goes back to the free-text columns. Tags and
// dates are never cut: what still does not fit, scrolls.
std::vector<int> FitColumns(const std::vector<ColumnNeed>& columns, int room, int leastFreeText);
