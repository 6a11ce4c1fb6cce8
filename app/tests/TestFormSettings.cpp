// The window's settings, kept and read back, and where and how large the window opens.
#include "FormFixture.h"

#include "Config.h"
#include "FileDialog.h"
#include "SingleInstance.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#ifdef Q_OS_WIN
#include <string>
#include <windows.h>
#undef MessageBox // the window's own MessageBox, not Windows' macro
#endif

// Opens the window on a settings store whose texts the test can reach, and checks what is shown,
// where the window lands and what is written back. The window tests put texts in
// m_settings.values, call open(), which builds the window from them, and after close() look in the
// same map. Other tests need no window: they try the placement arithmetic on invented screens,
// claim one name twice, or write and read the stores themselves, in memory, in an ini file and, on
// Windows, in the registry.
class TestFormSettings : public FormFixture {
    Q_OBJECT

  private slots:
    // This test stores nothing, so what it checks are defaults: both number fields full of zeros,
    // no tag scheme chosen (-1) and the third page in front. The 0 that ends the title is the
    // number of animals.
    void firstStartShowsTheZeroTextsAndNeverImported() {
        open();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 0"));
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
        QCOMPARE(find<QLineEdit>("EditProdNr")->text(), QStringLiteral("0000000000"));
        QCOMPARE(find<QLineEdit>("EditDyHo")->text(), QStringLiteral("00000000000000"));
        QCOMPARE(pages()->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), -1);
    }

    void settingsRoundTrip() {
        // Set before open(), because the stored date is read in the store's locale: 09.04.1900 is
        // 9 April in the Norwegian form.
        m_settings.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        // 9 April 1900 is day 100 counted from 30 December 1899, the earliest day that counts as a
        // time of import. One day less would be shown as never imported, as the rows of
        // lastImportStatus_data have it.
        m_settings.values = {
            {"Prod", "1234567890"}, {"Dyh", "7654321"},       {"VinduHi", "480"},
            {"VinduBr", "500"},     {"VinduTop", "40"},       {"VinduVen", "30"},
            {"Merker", "2"},        {"Hentet", "09.04.1900"}, {"Mappa", "/tmp/x/"}};
        open();
        QCOMPARE(find<QLineEdit>("EditProdNr")->text(), QStringLiteral("1234567890"));
        QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), 2);
        QVERIFY(find<QLabel>("StatusText")->text().contains(QStringLiteral("1900")));
        // No file is chosen. The click matters just for the request it leaves behind, whose start
        // folder must be the stored Mappa.
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder, QStringLiteral("/tmp/x/"));
        const auto before = m_settings.values;
        // Emptied while the window is open, so that whatever is found after close() was written by
        // the closing and is not left from the start.
        m_settings.values.clear();
        m_window->close();
        for (const char* key : {"Prod", "Dyh", "Merker", "Hentet", "Mappa"})
            QCOMPARE(m_settings.values.value(key), before.value(key));
        // The frame's keys are checked for presence and not for value, since the window may open
        // larger than the stored 500 by 480 when its least size demands it.
        for (const char* key : {"VinduHi", "VinduBr", "VinduTop", "VinduVen"})
            QVERIFY(m_settings.values.contains(key));
        // The portal's address is written with its default, and a changed one is kept.
        QCOMPARE(m_settings.values.value("Portal"), QStringLiteral("https://flokkreg.example/sau"));
        open();
        // Changed in the store behind the open window's back. Closing must leave this address
        // alone and write the default just where there is none.
        m_settings.values["Portal"] = QStringLiteral("https://portal.example/sau");
        m_window->close();
        QCOMPARE(m_settings.values.value("Portal"), QStringLiteral("https://portal.example/sau"));
        m_settings.setLocale(QLocale::system());
    }

    // Maximized, the window is remembered so, with the size it had before for when the farmer
    // restores it.
    void aMaximizedWindowIsRememberedWithItsNormalSize() {
        m_settings.values = {
            {"VinduHi", "480"}, {"VinduBr", "500"}, {"VinduTop", "40"}, {"VinduVen", "30"}};
        open();
        // Measured from the window and not taken from the stored 500 and 480: this is the size
        // that must come back through the store.
        const QSize normal = m_window->frameGeometry().size(); // at least the window's least size
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
        // The maximized state can be reported before the frame has grown. Closing too early would
        // store the normal size simply because the window still had it, and the checks below would
        // prove nothing.
        QTRY_VERIFY(m_window->frameGeometry().size() != normal);
        m_window->close();
        QCOMPARE(m_settings.values.value("VinduMaks"), QStringLiteral("1"));
        QCOMPARE(m_settings.values.value("VinduBr").toInt(), normal.width());
        QCOMPARE(m_settings.values.value("VinduHi").toInt(), normal.height());

        // Opened from what the close above wrote: maximized, but with the normal size kept beside
        // it for showNormal().
        open();
        QTRY_VERIFY(m_window->isMaximized());
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMaximized());
        // Within a border's width: a frame not yet known at the start is not taken off.
        QTRY_VERIFY(qAbs(m_window->frameGeometry().width() - normal.width()) <= 20);
        m_window->close();
        QCOMPARE(m_settings.values.value("VinduMaks"), QStringLiteral("0"));
    }

    void storedTagSchemeOutOfRangeChoosesNone() {
        // The schemes are numbered 0 to 2, so -1 and 3 lie just outside at either end, and x is no
        // number at all. Each must give an empty choice and not the nearest scheme.
        for (const char* stored : {"-1", "3", "x"}) {
            m_settings.values[QStringLiteral("Merker")] = QString::fromLatin1(stored);
            open();
            QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentIndex(), -1);
            QCOMPARE(find<QComboBox>("ComboBoxDyr")->currentText(), QString());
            // The window goes before the next text is stored, so each round starts with a window
            // built from its own value.
            m_window.reset();
        }
    }

    void lastImportStatus_data() {
        // Qt Test runs the method of the same name without _data once for each row. The rows
        // circle the limit for a believable import time, counted in days from 30 December 1899: 8
        // April 1900 is day 99, and noon that day is 99.5, still below 100, while 9 April is day
        // 100 and is shown, at midnight as no time is stored.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("never") << ""
                               << "Aldri hentet";
        QTest::newRow("unreadable") << "i morgen"
                                    << "Aldri hentet";
        QTest::newRow("day 99") << "4/8/1900"
                                << "Aldri hentet";
        QTest::newRow("day 99 at noon") << "4/8/1900 12:00:00 PM"
                                        << "Aldri hentet";
        QTest::newRow("day 100") << "4/9/1900"
                                 << "Sist hentet 09/04/1900 kl 00:00";
        QTest::newRow("with time") << "12/17/2026 7:05:09 AM"
                                   << "Sist hentet 17/12/2026 kl 07:05";
        // The century would have to be guessed from 26, so a year in two digits counts as
        // unreadable.
        QTest::newRow("two-digit year") << "12/17/26"
                                        << "Aldri hentet";
    }

    void lastImportStatus() {
        QFETCH(QString, stored);
        QFETCH(QString, status);
        // The program's default locale and the store's are both US English, which puts the month
        // first. An expected 17/12/2026 therefore shows that the status line keeps its own form,
        // day first, whatever the locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.values[QStringLiteral("Hentet")] = stored;
        open();
        QCOMPARE(find<QLabel>("StatusText")->text(), status);
        m_settings.setLocale(QLocale::system());
    }

    // After the farmer's regional settings changed (here to US English), a time stored in the
    // Norwegian forms is still shown, and every stored text goes back as it was: one that no
    // form reads is never replaced by "never", so changing the settings back finds it again.
    void lastImportKeptThroughAChangeOfRegionalSettings_data() {
        // These rows are read under US English. 4.1.2027 must come out as 4 January and not as 1
        // April, so the dots have to decide the order of day and month. The last two rows show
        // never, yet their text must outlive the window.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("status");
        QTest::newRow("short date, long time") << "4.1.2027 13:02:06"
                                               << "Sist hentet 04/01/2027 kl 13:02";
        QTest::newRow("no seconds") << "04.01.2027 13:02"
                                    << "Sist hentet 04/01/2027 kl 13:02";
        QTest::newRow("two-digit year") << "4.1.27 13:02"
                                        << "Aldri hentet";
        QTest::newRow("no form reads it") << "4. jan. 2027 kl. 13.02"
                                          << "Aldri hentet";
    }

    void lastImportKeptThroughAChangeOfRegionalSettings() {
        QFETCH(QString, stored);
        QFETCH(QString, status);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_settings.values[QStringLiteral("Hentet")] = stored;
        open();
        QCOMPARE(find<QLabel>("StatusText")->text(), status);
        m_window->close();
        // Compared as text and not as a time: 4.1.2027 13:02:06 written anew from the time it was
        // read as could gain zeros or change its order and still mean the same moment.
        QCOMPARE(m_settings.values.value(QStringLiteral("Hentet")), stored);
        m_settings.setLocale(QLocale::system());
    }

    void aWindowStoredOffScreenOpensOnThePrimaryScreen() {
        // VinduTop is the y and VinduVen the x of the frame's corner, so this one lies far above
        // and to the right of the screen.
        m_settings.values = {{"VinduTop", "-9000"}, {"VinduVen", "12000"}};
        open();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.intersects(m_window->frameGeometry()));
        // The first window is gone before the store is filled again, so the second opens from the
        // new position, which is on the screen and must be kept to the pixel.
        m_window.reset();
        m_settings.values = {{"VinduTop", "20"}, {"VinduVen", "10"}};
        open();
        QCOMPARE(m_window->frameGeometry().topLeft(), QPoint(10, 20));
    }

    void aStoredFrameIsMovedOnlyWhenItsTitleBarCannotBeReached_data() {
        // A frame is moved no further than needed, and each axis by itself. At x 5000 no screen is
        // left under it, so it goes to the first screen's right edge, 1280 - 500 = 780, and keeps
        // y 300. At y 2000 it goes up to 1024 - 400 = 624 and keeps x 200. At x -300 the title bar
        // still shows 200 pixels, enough to take hold of, so nothing moves.
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("placed");
        // Two screens side by side; the frame is 500 by 400.
        QTest::newRow("on the first") << QPoint(10, 20) << QPoint(10, 20);
        QTest::newRow("on the second") << QPoint(1300, 100) << QPoint(1300, 100);
        QTest::newRow("title bar above the top") << QPoint(100, -20) << QPoint(100, 0);
        QTest::newRow("left half off the screen") << QPoint(-300, 50) << QPoint(-300, 50);
        QTest::newRow("a screen that has gone") << QPoint(5000, 300) << QPoint(780, 300); // primary
        QTest::newRow("below every screen") << QPoint(200, 2000) << QPoint(200, 624);
    }

    void aStoredFrameIsMovedOnlyWhenItsTitleBarCannotBeReached() {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, placed);
        // The screens are passed in, so the outcome does not hang on the machine that runs the
        // test. The first in the list is the one that takes a frame with no screen of its own.
        const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)};
        QCOMPARE(WindowPlacement::outerFrame(QSize(500, 400), stored, screens),
                 QRect(placed, QSize(500, 400)));
    }

    void theLeastWidthToFitAShortScreen_data() {
        // The text is 700 tall at 500 wide, 680 at 540 and 660 at 580, so a room of 660 gives 580.
        // Up to 1000 wide it takes 12 whole steps and is 460 tall, first reached at 500 + 12 * 40
        // = 980; more width gains nothing. At 510 not one step is complete, so 500 stays. A widest
        // of 400 does not push the width below its least, 500.
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("width");
        // A wrapped text: 700 pixels tall at 500 wide, a line of 20 fewer for every 40 wider.
        QTest::newRow("fits as it is") << 700 << 1000 << 500;
        QTest::newRow("fits wider") << 660 << 1000 << 580;
        QTest::newRow("fits only at the widest") << 600 << 700 << 700;
        QTest::newRow("never fits: as short as it gets") << 300 << 1000 << 980;
        QTest::newRow("never fits, and no shorter wider") << 300 << 510 << 500;
        QTest::newRow("no wider than its least") << 600 << 400 << 500;
    }

    void theLeastWidthToFitAShortScreen() {
        QFETCH(int, room);
        QFETCH(int, widest);
        QFETCH(int, width);
        // The whole-number division makes the height fall in steps, as wrapped lines do: 539 still
        // gives 700, 540 gives 680. A search that stopped a few pixels past a step would be
        // caught.
        const auto heightAt = [](int w) { return 700 - 20 * ((w - 500) / 40); };
        QCOMPARE(WindowPlacement::leastWidthToFit(500, widest, room, heightAt), width);
    }

    // On a short screen (a laptop's, less its taskbar) the window is wider rather than reaching
    // under the taskbar, and its pages still have the lines their texts need.
    void aShortScreenGetsAWiderWindowNotATallerOne() {
        // As Windows' fonts do, and more: the help beside the jobs takes more lines than the
        // jobs, more than the test's screen holds at the window's least width (800 pixels
        // offscreen, 1024 on the virtual desktop under Wine).
        open(nullptr, [](TFormORV& window) {
            auto* help = window.findChild<QLabel*>(QStringLiteral("Label6"));
            QFont font = help->font();
            // QFontInfo tells the size in use, where QFont's own pixelSize() is -1 for a font set
            // in points. Multiplying before dividing keeps the fraction: 12 * 7 / 4 is 21.
            font.setPixelSize(QFontInfo(font).pixelSize() * 7 / 4);
            help->setFont(font);
        });
        const QRect screen = m_window->screen()->availableGeometry();
        const QSize hint = m_window->minimumSizeHint();
        QTRY_VERIFY(screen.contains(m_window->frameGeometry()));
        QVERIFY(m_window->width() > hint.width());
        // At its least width it would have reached under the screen's foot.
        m_window->setMinimumSize(hint);
        m_window->resize(hint);
        QTRY_COMPARE(pages()->width(), hint.width() - 2 * pages()->x());
        // A room far larger than needed calls for no widening, so this is the height at the least
        // width.
        const int tall = m_window->leastSizeWithin(QSize(4000, 4000)).height();
        QVERIFY(tall > screen.height());

        // A room between that height and the least it gets at a laptop's width.
        const QSize shortest = m_window->leastSizeWithin(QSize(1366, 0));
        // Halfway between the two heights, the room is too low for the least width but can be met
        // by widening. With 900 and 700 it would be 800.
        const QSize room(1366, (tall + shortest.height()) / 2);
        const QSize fitted = m_window->leastSizeWithin(room);
        QVERIFY2(fitted.height() <= room.height(), qPrintable(QString::number(fitted.height())));
        QVERIFY(fitted.width() > hint.width() && fitted.width() <= shortest.width());
        m_window->setMinimumSize(fitted);
        m_window->resize(fitted);
        for (int index = 0; index < pages()->count(); ++index) {
            pages()->setCurrentIndex(index);
            QWidget* page = pages()->currentWidget();
            // A page may get its size just after it comes to the front, so its width is awaited
            // before the height for that width is asked for.
            QTRY_COMPARE(page->width(), pages()->widget(0)->width());
            QVERIFY2(page->layout()->totalMinimumHeightForWidth(page->width()) <= page->height(),
                     qPrintable(page->objectName()));
        }
    }

    void aSecondCopyRaisesTheFirst() {
        const QString name =
            QStringLiteral("FlokkregORV-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.claim());
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        SingleInstance second(name);
        QList<qint64> permitted;
        second.setForegroundPermit([&permitted](qint64 pid) { permitted.append(pid); });
        QVERIFY(!second.claim());
        // Both copies live in this one process, so the first copy's process number, for which the
        // second asks the permit, is the test's own.
        QCOMPARE(permitted, QList<qint64>{QCoreApplication::applicationPid()});
        // The request may have arrived while second.claim() ran. wait() looks for a new signal and
        // would then time out, so the count is asked as well.
        QVERIFY(raised.wait(3000) || raised.count() == 1);
    }

    // Written in one regional form, read after the farmer changed it (or after a first start
    // in an English Windows): the time of the last import survives.
    void lastImportSurvivesAChangeOfRegionalSettings() {
        const QLocale norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        for (const auto& [written, read] : {std::pair{english, norwegian}, {norwegian, english}}) {
            MemorySettingsStore store;
            store.setLocale(written);
            // 40310.5 is noon on 12 May 2010. Day and month are both 12 or less, so reading them
            // in the wrong order would give 5 December and not fail to parse; the comparison
            // catches that.
            store.writeDateTime(Config::Key::Hentet, 40310.5);
            // Prod serves just as a second key here. Its 0 must come back as 0 and not as the
            // default -1 that stands for a missing or unreadable value.
            store.writeDateTime(Config::Key::Prod, 0);
            store.setLocale(read);
            QCOMPARE(store.readDateTime(Config::Key::Hentet, -1), 40310.5);
            QCOMPARE(store.readDateTime(Config::Key::Prod, -1), 0.0);
        }
    }

#ifdef Q_OS_WIN
    // Every value a text value (REG_SZ) under the key's Data subkey, as the registry shows it.
    void registrySettingsAreTextValues() {
        const wchar_t* const testRoot = L"Software\\FlokkregORV-test";
        // Clears what an interrupted run may have left, so the values found below are this run's.
        RegDeleteTreeW(HKEY_CURRENT_USER, testRoot);
        {
            // The inner block ends the store before the registry is read directly, so nothing is
            // still waiting to be written.
            QtSettingsStore store(QStringLiteral("HKEY_CURRENT_USER\\Software\\FlokkregORV-test"),
                                  QSettings::NativeFormat);
            store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
            store.writeText(Config::Key::Prod, QStringLiteral("1234567890"));
            store.writeInt(Config::Key::Merker, -1);
            store.writeInt(Config::Key::VinduHi, 480);
            store.writeDateTime(Config::Key::Hentet, 40310.5);
        }
        const struct {
            const wchar_t* name;
            std::wstring text;
        } expected[] = {{L"Prod", L"1234567890"},
                        {L"Merker", L"-1"},
                        {L"VinduHi", L"480"},
                        {L"Hentet", L"12.05.2010 12:00:00"}};
        for (const auto& value : expected) {
            DWORD type = 0;
            wchar_t text[256] = {};
            // In bytes and not characters, as RegGetValueW counts.
            DWORD size = sizeof text;
            // RRF_RT_ANY lets a value of whatever type through, so that a wrong type shows in the
            // next comparison and not as a failed read.
            QCOMPARE(RegGetValueW(HKEY_CURRENT_USER, L"Software\\FlokkregORV-test\\Data",
                                  value.name, RRF_RT_ANY, &type, text, &size),
                     LSTATUS(ERROR_SUCCESS));
            QCOMPARE(type, DWORD(REG_SZ));
            QCOMPARE(std::wstring(text), value.text);
        }
        QtSettingsStore store(QStringLiteral("HKEY_CURRENT_USER\\Software\\FlokkregORV-test"),
                              QSettings::NativeFormat);
        // The default 7 differs from the stored -1, so a read that fell back on it would be
        // noticed.
        QCOMPARE(store.readInt(Config::Key::Merker, 7), -1);
        QCOMPARE(store.readDateTime(Config::Key::Hentet, 0), 40310.5);
        RegDeleteTreeW(HKEY_CURRENT_USER, testRoot);
    }
#endif

    void iniSettingsKeepTextValues() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("FlokkregORV.ini"));
        {
            // This store ends with its block too, before a new one reads the file, so the values
            // must have gone through the disk.
            QtSettingsStore store(file);
            store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
            store.writeInt(Config::Key::Merker, -1);
            store.writeDateTime(Config::Key::Hentet, 40310.5);
        }
        QtSettingsStore store(file);
        store.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
        QCOMPARE(store.readInt(Config::Key::Merker, 7), -1);
        QCOMPARE(store.readDateTime(Config::Key::Hentet, 0), 40310.5);
        // Portal was not written, so the default given comes back.
        QCOMPARE(store.readText(Config::Key::Portal, QStringLiteral("d")), QStringLiteral("d"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Read past the store, as plain text: the section name and the bare -1 are what someone
        // editing the file by hand meets.
        const QByteArray content = ini.readAll();
        QVERIFY(content.contains("[Data]"));
        QVERIFY(content.contains("Merker=-1"));
    }
};

// Makes a main() that runs the private slots in the order declared. The include after it is needed
// because a class with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestFormSettings)
#include "TestFormSettings.moc"
