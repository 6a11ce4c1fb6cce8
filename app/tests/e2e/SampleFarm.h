#pragma once

#include "farm/Farm.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// The sample farm's season for the scenarios and the pictures: its autumn weighing
// (samples/jobb-2) read back on 20 May 2026, then weighed again on 20 September.

// The sample farm's numbers (samples/1234567890S.Dat) for the season of year.
flokk::Farm TheSampleFarm(int year);

// Writes Resultat.Txt of the second weighing into the data folder, with its register: the same
// animals, the lambs some 35 kg heavier, one light lamb at 89 kg (over 500 g a day; its tag goes
// to tooHeavy), the adults 2 kg, and a neighbour's sheep among them. False when it could not.
bool WriteLaterWeighing(const QString& dataFolder, QByteArray& tooHeavy);

// Reads it back as the window would, archived as fetched on 20 September; gives the lines of
// the upload file.
std::size_t FetchLaterWeighing(const QString& dataFolder, const QString& uploadFolder);
