/*
 * Finds words of the wrong written Norwegian in a text, one function for each direction. Both work
 * alike: the text is composed, stripped of "&" and lower-cased, then cut into words, and each word
 * is looked up in a fixed set. What comes back is the words found, so an empty list means the text
 * passed, and a failing test can show the culprits. The two functions share no state, so a change
 * to how words are cut has to be made in both.
 */
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// Words that are Nynorsk and never Bokmål, so that one of them in a text the farmer sees means
// Qt's Nynorsk got through. Forms both languages share ("mappa", "fila", "ei") are left out.
inline QStringList NynorskFormsIn(const QString& text) {
    // Built once, on the first call. An entry must be a single word in lower case and composed
    // letters, since that is the form the text is brought to; anything else would never match.
    static const QSet<QString> forms = {
        QStringLiteral("ikkje"),
        QStringLiteral("berre"),
        QStringLiteral("frå"),
        QStringLiteral("val"),
        QStringLiteral("vala"),
        QStringLiteral("valet"),
        QStringLiteral("kommandolinjevala"),
        QStringLiteral("òg"),
        QStringLiteral("finst"),
        QStringLiteral("byta"),
        QStringLiteral("korleis"),
        QStringLiteral("kva"),
        QStringLiteral("kven"),
        QStringLiteral("kvifor"),
        QStringLiteral("eg"),
        QStringLiteral("ho"),
        QStringLiteral("dei"),
        QStringLiteral("desse"),
        QStringLiteral("noko"),
        QStringLiteral("nokon"),
        QStringLiteral("mykje"),
        QStringLiteral("kvar"),
        QStringLiteral("kvart"),
        QStringLiteral("meir"),
        QStringLiteral("eit"),
        QStringLiteral("ein"),
        QStringLiteral("sjå"),
        QStringLiteral("gjer"),
        QStringLiteral("namn"),
        QStringLiteral("høgre"),
        QStringLiteral("vindauge"),
        QStringLiteral("opna"),
        QStringLiteral("lagra"),
        QStringLiteral("sletta"),
        QStringLiteral("ukjend"),
        QStringLiteral("ukjende"),
        QStringLiteral("snarveg"),
        QStringLiteral("nyleg"),
        QStringLiteral("gøym"),
        QStringLiteral("gøymde"),
        QStringLiteral("teikn"),
        QStringLiteral("storleik"),
        QStringLiteral("manglar"),
        QStringLiteral("fann"),
        QStringLiteral("brukar"),
        QStringLiteral("byt"),
        QStringLiteral("filnamn"),
        QStringLiteral("mappenamn"),
    };
    // Without the Unicode option \w knows ASCII letters only: "høgre" would fall apart into "h"
    // and "gre", and neither is in the set.
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    // Composed, so that "òg" written with a combining accent is one word too.
    const QString words = text.normalized(QString::NormalizationForm_C).remove(u'&').toLower();
    QStringList found;
    // Whole words are compared, so the Nynorsk "val" is not found inside the Bokmål "valg".
    for (auto match = word.globalMatch(words); match.hasNext();) {
        const QString each = match.next().captured();
        if (forms.contains(each))
            found << each;
    }
    // In the order of the text and with repeats: "Ikkje opna, ikkje lagra" gives ikkje, opna,
    // ikkje, lagra.
    return found;
}

// Words that are Bokmål and never Nynorsk, the counterpart of NynorskFormsIn: one of them in a
// Nynorsk text means a Bokmål text got through.
inline QStringList BokmalFormsIn(const QString& text) {
    // No word may stand in both sets, or a text that rightly uses it would be reported by one of
    // the functions. Near pairs such as "mangler" here and "manglar" above are fine.
    static const QSet<QString> forms = {
        QStringLiteral("ikke"),     QStringLiteral("fra"),       QStringLiteral("også"),
        QStringLiteral("bare"),     QStringLiteral("hva"),       QStringLiteral("hvor"),
        QStringLiteral("hver"),     QStringLiteral("hvis"),      QStringLiteral("noen"),
        QStringLiteral("noe"),      QStringLiteral("mer"),       QStringLiteral("uten"),
        QStringLiteral("valg"),     QStringLiteral("valgene"),   QStringLiteral("velg"),
        QStringLiteral("mangler"),  QStringLiteral("finnes"),    QStringLiteral("fant"),
        QStringLiteral("gjør"),     QStringLiteral("åpne"),      QStringLiteral("åpnes"),
        QStringLiteral("høyre"),    QStringLiteral("lavere"),    QStringLiteral("høyere"),
        QStringLiteral("navn"),     QStringLiteral("navnet"),    QStringLiteral("filnavn"),
        QStringLiteral("tegn"),     QStringLiteral("flere"),     QStringLiteral("vinduet"),
        QStringLiteral("skjul"),    QStringLiteral("skjulte"),   QStringLiteral("detaljer"),
        QStringLiteral("erstatte"), QStringLiteral("størrelse"), QStringLiteral("skrivebeskyttet"),
        QStringLiteral("steder"),   QStringLiteral("nylig"),     QStringLiteral("endret"),
        QStringLiteral("brukes"),   QStringLiteral("kjør"),      QStringLiteral("ukjente"),
    };
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    // The "&" marking a shortcut key can stand inside a word: "Å&pne" would be read as "å" and
    // "pne" and slip through, while without the mark it is "åpne" and is found.
    const QString words = text.normalized(QString::NormalizationForm_C).remove(u'&').toLower();
    QStringList found;
    for (auto match = word.globalMatch(words); match.hasNext();) {
        const QString each = match.next().captured();
        if (forms.contains(each))
            found << each;
    }
    return found;
}
