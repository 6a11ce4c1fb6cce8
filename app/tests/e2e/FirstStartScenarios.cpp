// The first start: the numbers typed, the flock file chosen, the keyboard and the clipboard.

#include "WindowScenario.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include <string>

// The open dialog lists the portal's flock file, proposes the farm's own by its name, and shows
// its size and date whole. Qt's own dialog: Windows' is the system's.
TEST_F(WindowScenario, TheOpenDialogProposesTheFarmsFileAndShowsItWhole) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows' own open dialog";
#endif
    useValidNumbers();
    const QString folder = session.dataFile(QStringLiteral("nedlastet"));
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FLOKK_SAMPLES "/1234567890S.Dat"),
                            folder + QStringLiteral("/1234567890S.Dat")));
    session.writeSetting(QStringLiteral("Mappa"), folder + QLatin1Char('/'));
    ASSERT_TRUE(session.open());
    Person::click(session.find<QWidget>("Button1"));
    ASSERT_TRUE(fileDialogInFront());
    auto* dialog =
        onGui([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); });
    auto* details = onGui([dialog] { return dialog->findChild<QTreeView*>("treeView"); });
    ASSERT_TRUE(details);
    ASSERT_TRUE(Person::waitUntil(
        [details] { return details->model()->rowCount(details->rootIndex()) > 0; }));
    EXPECT_EQ(onGui([dialog] { return dialog->findChild<QLineEdit*>("fileNameEdit")->text(); }),
              QStringLiteral("1234567890S.Dat"));
    Person::pause(300); // the columns sized to what they show
    for (int column = 1; column <= 3; ++column)
        EXPECT_GE(onGui([details, column] { return details->header()->sectionSize(column); }),
                  onGui([details, column] {
                      return static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column);
                  }))
            << "column " << column;
    Person::keys(QStringLiteral("Escape"));
}

TEST_F(WindowScenario, ARightNumberPassesOnTheFirstTabClick) {
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    ASSERT_TRUE(session.open());
    Person::click(session.find<QWidget>("EditDyHo"));
    Person::keys(QStringLiteral("ctrl+a"));
    Person::type(QStringLiteral("7654321"));
    Person::clickTab(pages(), 1);
    Person::pause(700);
    EXPECT_EQ(session.messageText(), QString());
    EXPECT_EQ(page(), 1);
}

// A first start with the mouse: a click into the zeros of either box lets typing replace them.
TEST_F(WindowScenario, AClickIntoTheZerosLetsTypingReplaceThem) {
    ASSERT_TRUE(session.open());
    const auto text = [this](const char* box) {
        return onGui([this, box] { return session.find<QLineEdit>(box)->text(); });
    };
    for (const char* box : {"EditDyHo", "EditProdNr"}) {
        Person::click(session.find<QWidget>(box));
        Person::pause(200);
        Person::type(
            QString::fromLatin1(box == std::string("EditDyHo") ? "7654321" : "1234567890"));
    }
    EXPECT_EQ(text("EditDyHo"), QStringLiteral("7654321"));
    EXPECT_EQ(text("EditProdNr"), QStringLiteral("1234567890"));
}

// The keyboard is the window's again as the open dialog closes, with no click: under Wine the
// window manager kept it after Windows' own dialog, and the farmer's keys went nowhere.
TEST_F(WindowScenario, TheKeyboardComesBackAfterTheOpenDialog) {
    firstStartAndImport();
    if (HasFatalFailure())
        return;
    ASSERT_NE(page(), 1);
    Person::pause(300); // a person's first key after the dialog
    Person::keys(QStringLiteral("alt+s"));
    EXPECT_TRUE(Person::waitUntil([this] { return pages()->currentIndex() == 1; }, 3000));
}

// A first start worked through with the keyboard alone.
TEST_F(WindowScenario, TheKeyboardAloneReachesEverything) {
    ASSERT_TRUE(session.open());
    Person::type(QStringLiteral("1234567890"));
    Person::keys(QStringLiteral("Tab"));
    Person::type(QStringLiteral("7654321"));
    EXPECT_EQ(onGui([this] { return session.find<QLineEdit>("EditProdNr")->text(); }),
              QStringLiteral("1234567890"));
    EXPECT_EQ(onGui([this] { return session.find<QLineEdit>("EditDyHo")->text(); }),
              QStringLiteral("7654321"));
    Person::keys(QStringLiteral("alt+s"));
    ASSERT_TRUE(Person::waitUntil([this] { return pages()->currentIndex() == 1; }, 3000));
    Person::keys(QStringLiteral("alt+p"));
    auto* send = session.find<QWidget>("ButtonSend");
    for (int i = 0; i < 12 && !onGui([send] { return send->hasFocus(); }); ++i)
        Person::keys(QStringLiteral("Tab"));
    ASSERT_TRUE(onGui([send] { return send->hasFocus(); }));
    const QImage focused = onGui([send] { return send->grab().toImage(); });
    Person::keys(QStringLiteral("Tab"));
    ASSERT_TRUE(Person::waitUntil([send] { return !send->hasFocus(); }, 3000));
    EXPECT_NE(onGui([send] { return send->grab().toImage(); }), focused) << "no focus to see";
    Person::keys(QStringLiteral("shift+Tab"));
    ASSERT_TRUE(Person::waitUntil([send] { return send->hasFocus(); }, 3000));
    Person::keys(QStringLiteral("Return"));
    EXPECT_EQ(session.waitForMessage(), SendReady);
    EXPECT_TRUE(session.answerMessage());
    EXPECT_TRUE(session.answerMessage());
}

TEST_F(WindowScenario, PastingIsCutToTheLimitAndLosesLineBreaks) {
    useValidNumbers();
    session.writeSetting(QStringLiteral("Merker"), QStringLiteral("2"));
    ASSERT_TRUE(session.open());
    const auto paste = [this](const char* box, const QString& text) {
        onGui([text] { QGuiApplication::clipboard()->setText(text); });
        Person::click(session.find<QWidget>(box));
        Person::keys(QStringLiteral("ctrl+a"));
        Person::keys(QStringLiteral("ctrl+v"));
        Person::pause(300);
        return onGui([this, box] { return session.find<QLineEdit>(box)->text(); });
    };
    EXPECT_EQ(paste("EditProdNr", QStringLiteral("123456789012345")), QStringLiteral("1234567890"));
    EXPECT_EQ(paste("EditDyHo", QStringLiteral("1234567\r\n;9")), QStringLiteral("1234567"));
    showPage(1);
    pickJob("RadioSend", 1);
    Person::clickTab(session.find<QWidget>("PaCoZefSort"), 0);
    EXPECT_EQ(paste("StavNedre", QStringLiteral("045,0\r\nEND\r\nMACRO")),
              QStringLiteral("045,0ENDMACRO"));
}
