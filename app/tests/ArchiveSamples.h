/*
 * Builds fixed sample data for tests, with no file read. Each function fills one record or reading
 * and pushes copies of it, changing only some fields in between, so whatever is not reset carries
 * over to the next entry.
 */
#pragma once

#include "results/ReadBackReport.h"
#include "season/AnimalHistory.h"

// A read-back and an animal's weighings for the archive's windows, built in memory: a weighed
// lamb with a doubt, one skipped and one not read back; a lamb weighed in spring and autumn.

inline flokk::ReadBackReport AReport() {
    flokk::ReadBackReport report;
    report.jobKind = flokk::JobKind::AutumnWeighing;
    flokk::ReportRecord record;
    record.tag = "123456700045";
    record.date = "12/09/2011";
    record.birthYear = 2011;
    record.lamb = true;
    record.weightRead = "045,5";
    record.weightSent = 45.5;
    record.previous = flokk::EarlierWeight{40660, 19.5};
    record.daysSince = 124;
    // The gain since the earlier weight: 45.5 - 19.5 = 26 kg over 124 days is about 210 g a day.
    record.gramsPerDay = 210;
    record.doubt = "endret mer enn tilvekst og vomfyll forklarer";
    report.records.push_back(record);
    // The skipped lamb keeps the first one's date, read weight and doubt; only the weight sent is
    // cleared.
    record.tag = "123456700046";
    record.skipped = "hoppet over: vekt mangler eller er ikke over 0,5 kg";
    record.weightSent.reset();
    report.records.push_back(record);
    report.notReadBack.push_back("123456700047");
    return report;
}

inline flokk::AnimalHistory AHistory() {
    flokk::AnimalHistory history{"123456700045", 2011, {}, {}};
    flokk::HistoryReading reading;
    reading.date = "12/05/2011";
    reading.weightRead = "019,5";
    reading.weightSent = 19.5;
    history.readings.push_back(reading);
    reading.date = "12/09/2011";
    reading.jobKind = flokk::JobKind::AutumnWeighing;
    reading.weightRead = "085,5";
    reading.weightSent = 85.5;
    reading.daysSince = 123;
    // 85.5 - 19.5 = 66 kg over the 123 days from May to September, about 537 g a day.
    reading.gramsPerDay = 537;
    reading.note = "endret mer enn tilvekst og vomfyll forklarer";
    history.readings.push_back(reading);
    // The third reading repeats the autumn one, growth figures included, but with no weight sent.
    reading.weightSent.reset();
    reading.skipped = "vekt mangler eller er ikke over 0,5 kg";
    reading.note = "hoppet over: " + reading.skipped;
    history.readings.push_back(reading);
    return history;
}
