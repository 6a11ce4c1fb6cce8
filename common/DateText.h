#pragma once

#include "common/DateValue.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flokk {

// A day and month in range that make no calendar date ("30.02.2010").
class InvalidDateError : public std::runtime_error {
  public:
    explicit InvalidDateError(std::string text);
    // The date text as it was read (8-bit text).
    const std::string& text() const { return m_text; }

  private:
    std::string m_text;
};

// The calendar year recorded when the program started; TextToDate gives it to dates without a year.
int StartYear();
// Records the current local year as StartYear. Called once at program start.
void RecordStartYear();
// For tests and for tools that run "as of" another year.
void SetStartYear(int year);

// Reads day, month and year, in that order, separated by any non-digits. A day or month out of
// range gives 0; a day and month in range that make no date throw InvalidDateError.
DateValue TextToDate(std::string_view text);
DateValue TextToDate(std::string_view text, int startYear);
// The same reading as a calendar date (midnight); none where TextToDate gives 0.
std::optional<CalendarDateTime> TextToCalendarDate(std::string_view text, int startYear);

// A date written "2026-05-20", as the archive names its folders; none for another text or a day
// that is no date.
std::optional<CalendarDateTime> IsoTextToDate(std::string_view text);

// The program's own dates, in its tables, windows and PDFs, as Norwegians write them:
// "18.12.2026". The stick's dates are shown as it wrote them, and the archive names its folders
// "2026-12-18".
std::string ShownDate(const CalendarDateTime& date);
// An archive's date ("2026-12-18") as ShownDate writes it; another text as it is.
std::string ShownDate(std::string_view archiveDate);
// A date as ShownDate writes it; none for another text or a day that is no date.
std::optional<CalendarDateTime> ShownTextToDate(std::string_view text);

} // namespace flokk
