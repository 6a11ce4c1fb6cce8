#pragma once

// The cells of the tables the program writes for other programs: data, never a formula or a
// broken row.

#include <string>
#include <string_view>

namespace flokk {

// Appends a cell of outside text (a tag, a weight as the stick wrote it) to a spreadsheet's
// semicolon file so that the spreadsheet reads it as text: one that would start a formula
// (=, +, -, @, a tab or a CR first, and not a plain number) gets an apostrophe before it.
void AppendSpreadsheetCell(std::string& out, std::string_view cell);

// A field of a semicolon table as a reader of such tables takes it: one holding a semicolon, a
// double quote or a line end comes in double quotes, its quotes doubled, so that it stays one
// field of one row.
std::string SemicolonField(std::string_view field);

} // namespace flokk
