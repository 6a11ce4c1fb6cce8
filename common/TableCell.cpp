#include "common/TableCell.h"

namespace flokk {

namespace {

// Digits with at most one comma or point among them, a sign first: what a spreadsheet takes as a
// number whatever it is given.
bool IsPlainNumber(std::string_view cell) {
    if (!cell.empty() && (cell.front() == '-' || cell.front() == '+'))
        cell.remove_prefix(1);
    bool digit = false, separator = false;
    for (const char c : cell) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

void AppendSpreadsheetCell(std::string& out, std::string_view cell) {
    if (!cell.empty() &&
        std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos &&
        !IsPlainNumber(cell))
        out += '\'';
    out += cell;
}

std::string SemicolonField(std::string_view field) {
    if (field.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace flokk
