// The time of the last import through a change of the farmer's regional settings: a start in
// one regional form, the next in another, and back, each window closed by hand.

#include "OnGui.h"
#include "WindowSession.h"

#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QLocale Norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
const QLocale UsEnglish(QLocale::English, QLocale::UnitedStates);

// The status after a start in these regional settings, and the stored time after its close.
struct Start {
    QString status, stored;
};

Start StartAndClose(WindowSession& session, const QLocale& regional) {
    session.setRegionalSettings(regional);
    if (!session.open())
        return {QStringLiteral("(no window)"), QString()};
    const QString status = onGui([&session] { return session.find<QLabel>("StatusText")->text(); });
    if (!session.closeByHand())
        return {status, QStringLiteral("(not closed)")};
    return {status, session.readSetting(QStringLiteral("Hentet"))};
}

} // namespace

// Stored under Norwegian settings ("4.1.2027 13:02:06", as a Norwegian Windows writes its short
// date and long time), read after a change to US English, and stored as it was: back in
// Norwegian settings, it is still there.
TEST(RegionalSettings, TheLastImportSurvivesAChangeAndTheWayBack) {
    WindowSession session;
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    session.writeSetting(QStringLiteral("Dyh"), QStringLiteral("1234567"));
    for (const QString& stored :
         {QStringLiteral("4.1.2027 13:02:06"), QStringLiteral("04.01.2027 13:02")}) {
        session.writeSetting(QStringLiteral("Hentet"), stored);
        const Start english = StartAndClose(session, UsEnglish);
        EXPECT_EQ(english.status, QStringLiteral("Sist hentet 04/01/2027 kl 13:02"))
            << stored.toStdString();
        EXPECT_EQ(english.stored, stored);
        const Start norwegian = StartAndClose(session, Norwegian);
        EXPECT_EQ(norwegian.status, QStringLiteral("Sist hentet 04.01.2027 kl 13:02"))
            << stored.toStdString();
        EXPECT_EQ(norwegian.stored, stored);
    }
}

// A text no form reads shows as never imported, and is kept for the day it reads again.
TEST(RegionalSettings, AnUnreadableTimeIsNeverOverwrittenByNever) {
    WindowSession session;
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    session.writeSetting(QStringLiteral("Dyh"), QStringLiteral("1234567"));
    const QString stored = QStringLiteral("4. jan. 2027 kl. 13.02");
    session.writeSetting(QStringLiteral("Hentet"), stored);
    for (const QLocale& regional : {UsEnglish, Norwegian}) {
        const Start start = StartAndClose(session, regional);
        EXPECT_EQ(start.status, QStringLiteral("Aldri hentet"));
        EXPECT_EQ(start.stored, stored);
    }
}
