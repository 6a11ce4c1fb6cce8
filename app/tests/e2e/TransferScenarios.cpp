// Sending to the stick and the updater: what the window does while another program runs, and after.

#include "WindowScenario.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>

// The grey send button says why when the pointer rests on it: the transfer utility is missing,
// and where it belongs.
TEST_F(WindowScenario, TheGreySendButtonSaysWhy) {
    useValidNumbers();
    ASSERT_TRUE(QFile::remove(session.dataFile(QStringLiteral("DIVaze.exe"))));
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 2);
    auto* send = session.find<QWidget>("ButtonSend");
    EXPECT_FALSE(onGui([send] { return send->isEnabled(); }));
    const auto [window, point] = onGui([send] {
        return std::pair{static_cast<unsigned long>(send->window()->winId()),
                         send->mapTo(send->window(), send->rect().center())};
    });
    Person::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QStringLiteral("--window"), QString::number(Person::xWindow(window)),
                     QString::number(point.x()), QString::number(point.y())});
    EXPECT_TRUE(Person::waitUntil(
        [] {
            return QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("DIVaze.exe"));
        },
        5000));
}

TEST_F(WindowScenario, ClicksMadeDuringATransferAreThrownAway) {
    ASSERT_EQ(session.simulator({QStringLiteral("--treg"), QStringLiteral("4")}), 0);
    useValidNumbers();
    ASSERT_TRUE(session.open());
    const QPoint importButton = placeOf("Button1");
    const QPoint portalButton = placeOf("ButtonFlokkreg");
    showPage(1);
    pickJob("RadioSend", 3);
    Person::click(session.find<QWidget>("ButtonSend"));
    Person::pause(1000);
    // Empty spots of the sending page, where the settings page has its buttons.
    Person::clickWindow(session.windowId(), importButton);
    Person::clickWindow(session.windowId(), portalButton);
    Person::keys(QStringLiteral("Tab"));

    EXPECT_EQ(session.waitForMessage(), SendReady);
    EXPECT_FALSE(fileDialogShows());
    ASSERT_TRUE(session.answerMessage());
    EXPECT_TRUE(session.waitForMessage().startsWith(QStringLiteral("Under paring")));
    ASSERT_TRUE(session.answerMessage());
    Person::pause(500);
    EXPECT_FALSE(fileDialogShows());
    EXPECT_TRUE(session.messageText().isEmpty());
}

// The updater started and, a moment later, a send, as a farmer's quick keys do: each program's
// end is handled once, one after the other, and every message that comes can be answered.
TEST_F(WindowScenario, TheUpdaterAndASendInQuickSuccessionNeverLockTheWindow) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 3);
    auto* sorting = session.find<QTabWidget>("PaCoZefSort");
    Person::clickTab(sorting, 3);
    ASSERT_TRUE(Person::waitUntil([sorting] { return sorting->currentIndex() == 3; }));
    int sent = 0;
    for (int attempt = 0; attempt < 12; ++attempt) {
        Person::keys(QStringLiteral("alt+d"));
        Person::pause(400 + 10 * attempt); // about when the updater's end is first looked for
        Person::keys(QStringLiteral("alt+n"));
        for (QString message = session.waitForMessage(6000); !message.isEmpty();
             message = session.waitForMessage(3000)) {
            sent += message == SendReady;
            ASSERT_TRUE(session.answerMessage())
                << "attempt " << attempt << ": \"" << message.toStdString()
                << "\" cannot be answered";
        }
        // Conditions run on the window's thread.
        ASSERT_TRUE(Person::waitUntil([this] {
            return !session.find<QLabel>("StatusText")
                        ->text()
                        .contains(QStringLiteral("vent litt"), Qt::CaseInsensitive);
        })) << "attempt "
            << attempt;
    }
    EXPECT_GT(sent, 0);
}

TEST_F(WindowScenario, AUtilityThatCrashesIsAFailedSend) {
    ASSERT_EQ(session.simulator({QStringLiteral("--krasj")}), 0);
    useValidNumbers();
    ASSERT_TRUE(session.open());
    showPage(1);
    pickJob("RadioSend", 4);
    Person::click(session.find<QWidget>("ButtonSend"));
    EXPECT_EQ(session.waitForMessage(),
              QStringLiteral("Sendinga gikk ikke bra.\nOverføringsprogrammet stoppet uventet "
                             "(signal 6). Ingenting er lest eller endret; prøv igjen."));
    EXPECT_TRUE(session.answerMessage());
}

TEST_F(WindowScenario, TheEndOfTheUpdaterLeavesThePageAndStatusAlone) {
    useValidNumbers();
    ASSERT_TRUE(session.open());
    const QString before = status();
    showPage(1);
    Person::click(session.find<QWidget>("ButtonStav1"));
    Person::pause(3500); // the check every 500 ms and the pause of 2 s
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(status(), before);
}
