#pragma once

// The flock file applied line by line to the animal list through a cursor, the slow and plain
// way: the import must give the same register, and the tests and the fuzz target compare it with
// this.

#include "register/FlockLine.h"
#include "register/Tdyra.h"

#include "RegisterCursor.h"

#include "common/IntText.h"

#include <cstdint>
#include <string_view>

namespace flokk::testing {

// First animal whose number, read as a whole number, equals the argument; the cursor stays on it.
inline bool FinnNr(RegisterCursor& cursor, std::int64_t number) {
    if (!cursor.Sau())
        return false;
    for (cursor.fyst(); !cursor.Eof(); cursor.Neste())
        if (TextToInt(cursor.Sau()->Nummer()) == number)
            return true;
    return false;
}

// First animal whose number holds the text; an empty text never matches.
inline bool FinnDelNr(RegisterCursor& cursor, std::string_view part) {
    if (!cursor.Sau())
        return false;
    for (cursor.fyst(); !cursor.Eof(); cursor.Neste())
        if (!part.empty() && cursor.Sau()->Nummer().find(part) != std::string::npos)
            return true;
    return false;
}

// Applies one line of the flock file, already known to be the producer's.
// Throws InvalidDateError for an impossible birth date.
inline void Prosess(Tdyra& list, std::string_view line, int thisYear, int startYear) {
    const FlockLine read = ReadFlockLine(line, thisYear, startYear);
    RegisterCursor cursor(list);
    switch (read.kind) {
    case FlockLine::Kind::Animal:
        if (read.passesAgeAndSex && !FinnNr(cursor, read.number))
            list.append(SheepOf(read));
        break;
    case FlockLine::Kind::Keep:
        if (FinnNr(cursor, read.number))
            cursor.Sau()->Sau.Liv = read.keepMark;
        break;
    case FlockLine::Kind::IndexValue:
        if (FinnNr(cursor, read.number))
            cursor.Sau()->Sau.Oind = read.indexValue;
        break;
    case FlockLine::Kind::Removal:
        if (read.removes && FinnNr(cursor, read.number))
            list.DyrLi.erase(list.DyrLi.begin() + static_cast<std::ptrdiff_t>(cursor.index()));
        break;
    case FlockLine::Kind::Other:
        break;
    }
}

} // namespace flokk::testing
