/*
 * Turns the sample farm's first weighing into a second one four months on, and runs it through the
 * same read-back. The register tells lambs from adults, which decides how much each animal gains.
 * WriteLaterWeighing must succeed before FetchLaterWeighing, since Resultat.Txt in the data folder
 * is what passes between them.
 */
#include "SampleFarm.h"

#include "register/Tdyra.h"
#include "results/FinishFetch.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>

bool WriteLaterWeighing(const QString& dataFolder, QByteArray& tooHeavy) {
    QSet<QByteArray> lambs; // the year's, by their tags
    flokk::ForEachRegisterAnimal(
        QDir(dataFolder).filePath(QStringLiteral("Sauer.Data")).toStdString(),
        [&lambs](const flokk::TsauO& sheep) {
            // Rebuilt as herd number plus five digits, to match the tag field in Resultat.Txt.
            if (sheep.Sau.FodAr == 2026)
                lambs << "1234567" + QByteArray::fromStdString(sheep.Nummer()).right(5);
        });
    QFile first(QStringLiteral(FLOKK_SAMPLES "/jobb-2/Resultat.Txt"));
    if (lambs.isEmpty() || !first.open(QIODevice::ReadOnly))
        return false;
    QByteArray later;
    for (const QByteArray& record : first.readAll().split('\n')) {
        const QList<QByteArray> fields = record.trimmed().split(';');
        if (fields.size() < 3)
            continue;
        double kilograms = QString::fromLatin1(fields[1]).replace(u',', u'.').toDouble();
        while (kilograms > 100)
            kilograms /= 10; // as the read-back corrected it
        const bool lamb = lambs.contains(fields[0]);
        // Pass tooHeavy in empty, or no lamb is picked. From under 20 kg to 89 is over 69 kg in
        // 123 days, some 560 g a day; the usual 35 kg gives about 285.
        if (tooHeavy.isEmpty() && lamb && kilograms < 20) {
            tooHeavy = fields[0];
            kilograms = 89;
        } else {
            kilograms += lamb ? 35 : 2;
        }
        // Zero-padded with a decimal comma: 47.3 becomes 047,3.
        later += fields[0] + ';' +
                 QString::asprintf("%05.1f", kilograms).replace(u'.', u',').toLatin1() +
                 ";20/09/2026;T;0;;0;\r\n";
    }
    later += "765432100012;061,0;20/09/2026;T;0;;0;\r\n";
    QFile results(QDir(dataFolder).filePath(QStringLiteral("Resultat.Txt")));
    // Without a light lamb, the short-circuit leaves any existing Resultat.Txt untouched.
    return !tooHeavy.isEmpty() && results.open(QIODevice::WriteOnly) &&
           results.write(later) == later.size();
}

flokk::Farm TheSampleFarm(int year) {
    return flokk::FarmOf("1234567890", "1234567", year, std::nullopt);
}

std::size_t FetchLaterWeighing(const QString& dataFolder, const QString& uploadFolder) {
    flokk::FinishFetchRequest fetch;
    fetch.jobKind = flokk::JobKind::AutumnWeighing;
    fetch.dataFolder = dataFolder.toStdString();
    fetch.farm = TheSampleFarm(2026);
    fetch.uploadFolder = uploadFolder.toStdString();
    fetch.now = {2026, 9, 20, 12, 0, 0, 0};
    return flokk::FinishFetch(fetch).uploaded;
}
