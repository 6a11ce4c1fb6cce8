#pragma once

#include "farm/DayNumber.h"

#include "common/DateValue.h"

#include <QDate>

// The farm's day numbers as the window's dates and back.
inline QDate DateOfDay(flokk::DayNumber day) {
    return QDate(flokk::EpochYear, flokk::EpochMonth, flokk::EpochDay).addDays(day);
}

inline flokk::DayNumber DayOfDate(const QDate& date) {
    return QDate(flokk::EpochYear, flokk::EpochMonth, flokk::EpochDay).daysTo(date);
}
