// The stick's utility sending and fetching, the updater and the portal in the browser.
#include "FormFixture.h"

#include "BrowserStandIn.h"
#include "FileDialog.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "PathConvert.h"

#include "common/Archive.h"
#include "common/WebAddress.h"
#include "register/Tdyra.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <utility>

// Drives the window's buttons for sending, fetching, updating and opening the portal, and checks
// which program is started, what the farmer is told and which files are left. With m_launcher
// nothing really runs: it records each start, and the test plays the utility by writing its files
// and then calling finish() or crash(), whose handling reads them. The order matters, as a result
// file counts when it changes after the start. Three tests use a ProcessLauncher instead, with
// real processes, and wait for the messages. Files written in the shared data folder are removed
// at the end of a test.
class TestFormTransfer : public FormFixture {
    Q_OBJECT

  private slots:
    void portalOpensInTheBrowserWithoutWaiting() {
        m_settings.values[QStringLiteral("Portal")] = QStringLiteral("https://portal.example/sau");
        open();
        QTest::mouseClick(find<QCommandLinkButton>("ButtonFlokkreg"), Qt::LeftButton);
        QCOMPARE(m_launcher.starts.size(), 1);
        const QString address = QStringLiteral("https://portal.example/sau");
#ifdef Q_OS_WIN // the shell's open action, as a double-click on a link does
        QCOMPARE(m_launcher.starts[0].program, QStringLiteral("rundll32.exe"));
        QCOMPARE(m_launcher.starts[0].arguments,
                 (QStringList{QStringLiteral("url.dll,FileProtocolHandler"), address}));
#else
        QCOMPARE(m_launcher.starts[0].program, QStringLiteral("xdg-open"));
        QCOMPARE(m_launcher.starts[0].arguments, QStringList{address});
#endif
        // The browser may stay open for hours, so the window must not be held until it ends.
        QVERIFY(!m_launcher.starts[0].wait);

        m_launcher.failNextStart = true;
        QTest::mouseClick(find<QCommandLinkButton>("ButtonFlokkreg"), Qt::LeftButton);
        // The first message of the whole test is the failure's, so the click that succeeded said
        // nothing. value(0) gives an empty text when there is none, which fails the comparison
        // where an index would go out of range.
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral(
                     "Går til innlogging på Flokkreg med internett explorer, gikk ikke bra."));
    }

    // A setting that is no web page (an option, a file, a program) never reaches the browser
    // starter, which would run or open it; the farmer is told which setting to mend.
    void aPortalSettingThatIsNoWebPageIsRefused() {
        // Opened once for all the settings: the address is taken from the store at each click, so
        // a mended setting works without a restart.
        open();
        for (const QString& setting :
             {QStringLiteral("--help"), QStringLiteral("file:///etc/passwd"),
              QStringLiteral("calc.exe"), QStringLiteral("C:\\Windows\\System32\\cmd.exe")}) {
            m_settings.values[QStringLiteral("Portal")] = setting;
            QTest::mouseClick(find<QCommandLinkButton>("ButtonFlokkreg"), Qt::LeftButton);
            // The launcher's list is not cleared between the rounds, so a start from any earlier
            // setting would show here as well.
            QVERIFY2(m_launcher.starts.isEmpty(), qPrintable(setting));
            QVERIFY(!MessageBox::shown().isEmpty());
            // The messages pile up over the rounds. The last one must name this round's setting,
            // which also shows that it is new.
            QCOMPARE(MessageBox::shown().constLast(),
                     QStringLiteral("Innstillingen Portal er \"") + setting +
                         QStringLiteral("\", som ikke er en nettadresse (http:// eller https://). "
                                        "Flokkreg er ikke åpnet. Rett innstillingen i "
                                        "innstillingene."));
        }
    }

    // Where the settings are kept stays on one line of the message, whatever its width: a line
    // never ends after one of the path's "/", and the path is no wider for it.
    void thePortalMessageKeepsThePathWhole() {
        const QString path = QStringLiteral("/home/bonde/.config/ZefORV/FlokkregORV.ini");
        const QString message = QString::fromStdString(flokk::PortalAddressRefusedMessage(
            "calc.exe", QStringLiteral("fila %1 under [Data]").arg(path).toStdString()));
        const QFont font = QApplication::font();
        // Several widths put the path at different places on the line, so that it would be cut at
        // one or other of its slashes if a break were allowed there.
        for (const int width : {200, 260, 320, 400, 520}) {
            QTextLayout layout(message, font);
            QTextOption option;
            // Breaks come between words and not inside them, so a path wider than the line runs
            // over the edge and still counts as whole.
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            QStringList lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // Each line's own piece of the message is kept, since the places where the layout
                // broke the text are what is being tested.
                lines << message.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            QString shown = lines.join(u'\n');
            // The message holds a word joiner, U+2060, where a break is forbidden. It is taken out
            // after the layout has obeyed it, or the path would not be found. A break inside the
            // path still shows, as the newline from join().
            shown.remove(QChar(0x2060));
            QVERIFY2(shown.contains(path), qPrintable(shown));
        }
        const QFontMetrics metrics(font);
        QString joined = path;
        // Measured with a joiner after each slash, as a font that gave the character a width would
        // spread the path out.
        joined.replace(u'/', QStringLiteral("/\u2060"));
        // No wider: the Windows build's font loses a kerning pair at a joiner, a pixel narrower.
        QVERIFY2(metrics.horizontalAdvance(joined) <= metrics.horizontalAdvance(path),
                 qPrintable(QStringLiteral("%1 wider than %2")
                                .arg(metrics.horizontalAdvance(joined))
                                .arg(metrics.horizontalAdvance(path))));
    }

    // Two programs that end before the first check: each end is told once, in order, the second
    // only after the handling of the first, which waits in an event loop of its own as the
    // window's pause does.
    void theLauncherTellsEveryEndOnceNeverOneInsideAnother() {
        ProcessLauncher launcher;
        int told = 0, depth = 0, deepest = 0;
        connect(&launcher, &Launcher::finished, this, [&] {
            ++told;
            // The depth goes up on the way in and down after the pause. A second end told during
            // pause.exec() would make it 2, which deepest remembers.
            deepest = std::max(deepest, ++depth);
            QEventLoop pause;
            // Long enough for the other program's end to be noticed while this handling is still
            // waiting.
            QTimer::singleShot(1200, &pause, &QEventLoop::quit);
            pause.exec();
            --depth;
        });
        launcher.setProgram(QStringLiteral(FLOKK_BROWSER_STAND_IN));
        launcher.setWait(false);
        launcher.start();
        launcher.start();
        QTRY_COMPARE_WITH_TIMEOUT(told, 2, 10000);
        QCOMPARE(deepest, 1);
        // Longer than the handler's 1200 ms, so the second handling is over and an end told twice
        // would have come by now.
        QTest::qWait(1500);
        QCOMPARE(told, 2);
    }

    void sendThroughTheRealLauncherAndTheSimulator() {
        const QString utility = m_dataFolder.filePath(QStringLiteral("DIVaze.exe"));
        // QFile::copy() does not overwrite, so a copy left by an earlier test would make it fail.
        QFile::remove(utility);
        QVERIFY(QFile::copy(QStringLiteral(FLOKK_SIMULATOR), utility));
        {
            // Two animals are saved as the register before open(), so that the window has
            // something to send.
            flokk::Tdyra list;
            for (const char* number : {"000101", "000102"}) {
                flokk::TsauO sheep;
                sheep.Sau.setNum6(number);
                sheep.Sau.FodAr = 2005; // old enough to carry the producer's tag
                sheep.Sau.Kjonn = 2;
                list.append(std::move(sheep));
            }
            list.Lagre(registerPath().toStdString());
        }
        useValidNumbers();
        // The tag sent is the prefix 23456789, the producer number without its first and last
        // digit, followed by the last four digits of the animal's number: 000101 gives
        // 234567890101.
        m_settings.values[QStringLiteral("Merker")] = QStringLiteral("1"); // the producer's prefix
        ProcessLauncher launcher;
        open(&launcher);
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        auto* send = find<QCommandLinkButton>("ButtonSend");
        QVERIFY(send->isEnabled());

        QTest::mouseClick(send, Qt::LeftButton);
        // The utility is a process of its own here, so its end arrives through the event loop, and
        // the message is awaited for up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QCOMPARE(MessageBox::shown()[0],
                 QStringLiteral("Staven er nå klar til Andre veginger (hver veiing må leses før "
                                "neste)\rLes tilbake data når du er ferdig."));
        // The prefix of producer number 1234567890 and the animal's digits after the first two.
        QVERIFY(readFile(dataFile(QStringLiteral("Dyr.txt"))).startsWith("234567890101"));
        // The simulator keeps its stick in a folder beside the utility. Equal bytes there show
        // that both files were loaded and not just written.
        for (const char* name : {"Prog.Txt", "Dyr.txt"}) {
            QFile sent(m_dataFolder.filePath(QString::fromLatin1(name)));
            QFile loaded(
                m_dataFolder.filePath(QStringLiteral("stick/") + QString::fromLatin1(name)));
            QVERIFY(sent.open(QIODevice::ReadOnly) && loaded.open(QIODevice::ReadOnly));
            QCOMPARE(loaded.readAll(), sent.readAll());
        }

        // A stick that is not connected: the utility's own error, with the send prefix, even
        // though activation has brought the settings page to the front meanwhile.
        QCOMPARE(QProcess::execute(utility, {QStringLiteral("--frakoblet")}), 0);
        // Cleared, so that the wait below counts this send's message and not the one before.
        MessageBox::shown().clear();
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        QTest::mouseClick(send, Qt::LeftButton);
        m_window->FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QCOMPARE(MessageBox::shown()[0],
                 QStringLiteral("Sendinga gikk ikke bra, intern feilmelding er: Ingen lesestav er "
                                "koplet til. Kople til staven og prøv igjen.\r\n"));
        // Once told, the error file is gone; left behind, it could be taken for the error of the
        // next transfer.
        QVERIFY(!QFile::exists(m_dataFolder.filePath(QStringLiteral("errors.dat"))));
        QFile::remove(utility);
        QDir(m_dataFolder.filePath(QStringLiteral("stick"))).removeRecursively();
    }

    void updaterStartsWithoutWaiting() {
        useValidNumbers();
        open();
        clickTab(pages(), 1);
        QTest::mouseClick(find<QPushButton>("ButtonStav1"), Qt::LeftButton);
        QCOMPARE(m_launcher.starts.size(), 1);
        QVERIFY(m_launcher.starts[0].program.endsWith(QStringLiteral("ORvProg.EXE")));
        // One backslash in the argument itself; the second is the C++ escape.
        QCOMPARE(m_launcher.starts[0].arguments, QStringList{QStringLiteral("\\win1252")});
        QVERIFY(!m_launcher.starts[0].wait);
        m_launcher.failNextStart = true;
        // The updater can be started again although the first start was not reported as ended,
        // because the window does not wait for it.
        QTest::mouseClick(find<QPushButton>("ButtonStav1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Oppdatering av staven gikk ikke bra."));
    }

    // The pause after the updater's end throws input away as a transfer's does, and says so.
    void thePauseAfterTheUpdaterSaysToWait() {
        useValidNumbers();
        // Set before open(), and long enough for the timer below to fire well inside it.
        m_finishPauseMs = 300;
        open();
        const QString before = find<QLabel>("StatusText")->text();
        clickTab(pages(), 1);
        QTest::mouseClick(find<QPushButton>("ButtonStav1"), Qt::LeftButton);
        QString during;
        // Started before finish(), which does not return until the 300 ms are over. The timer
        // fires after 100 ms in the pause's own event loop, the one moment the text can be caught;
        // after the return it is back to what it was.
        QTimer::singleShot(100, this, [&] { during = find<QLabel>("StatusText")->text(); });
        m_launcher.finish(); // its handling pauses before it returns
        QCOMPARE(during, QStringLiteral("Vent litt …"));
        QCOMPARE(find<QLabel>("StatusText")->text(), before);
    }

    void wholeCycleInTheWindow() {
        // The portal start must not open a real browser.
        const BrowserStandIn browser(m_dataFolder.filePath(QStringLiteral("bin")));
        const QString utility = dataFile(QStringLiteral("DIVaze.exe"));
        // Taken away first for the sake of QFile::copy(), and again at the end so that later tests
        // find no utility they did not ask for.
        QFile::remove(utility);
        QVERIFY(QFile::copy(QStringLiteral(FLOKK_SIMULATOR), utility));

        m_settings.values[QStringLiteral("Merker")] = QStringLiteral("2");
        m_settings.values[QStringLiteral("Portal")] = QStringLiteral("https://portal.example/sau");
        useValidNumbers();
        ProcessLauncher launcher;
        open(&launcher);

        // Import the flock file, send a weighing sorted by weight, work, fetch.
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);
        clickTab(pages(), 1);
        pickJob("RadioSend", 1);
        clickTab(sorting(), 0);
        QCOMPARE(sorting()->currentIndex(), 0);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonSend"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QVERIFY(MessageBox::shown()[0].startsWith(
            QStringLiteral("Staven er nå klar til Andre veginger")));
        QVERIFY(readFile(dataFile(QStringLiteral("Prog.Txt"))).contains("0:045,0\r\n1:072,0\r\n"));

        // The work on the stick is done between the two transfers, and execute() returns when it
        // is finished. The fixed seed makes the simulator's weighings the same in each run.
        QCOMPARE(QProcess::execute(utility, {QStringLiteral("--arbeid"), QStringLiteral("--seed"),
                                             QStringLiteral("5")}),
                 0);
        // The fetch must give one message of its own, so the send's is cleared before it.
        MessageBox::shown().clear();
        fetch(1);
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, 10000);
        QVERIFY2(MessageBox::shown()[0].startsWith(QStringLiteral("Det er lest inn 4 endringer")),
                 qPrintable(MessageBox::shown()[0]));
        const QList<QByteArray> lines =
            readFile(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))).split('\n');
        // Four lines, each ending in a newline, split into five pieces, the last one empty.
        QCOMPARE(lines.size(), 5);
        for (int i = 0; i < 4; ++i) {
            const QList<QByteArray> fields = lines[i].split(';');
            QCOMPARE(fields.size(), 40);
            QVERIFY(fields[0].startsWith("1234567"));
            // The tenth field is the weight in tenths, with no decimal sign: 45,0 is 450. The
            // limits below therefore mean above 0,5 and up to 200,0.
            const int tenths = fields[9].toInt();
            QVERIFY2(tenths > 5 && tenths <= 2000, fields[9].constData()); // corrected
        }
        // Where the browser cannot be replaced, the rest of the cycle is still tested and just
        // this part is left out.
        if (browser.available()) {
            QTRY_VERIFY_WITH_TIMEOUT(!browser.opened().isEmpty(), 10000);
            QTest::qWait(1500); // the launcher sees the browser end and lets its process go
            QCOMPARE(browser.opened(), QByteArray("https://portal.example/sau"));
        }
        QFile::remove(utility);
        QDir(dataFile(QStringLiteral("stick"))).removeRecursively();
    }

    // Another job than the one last sent: the farmer is asked before the stick is read.
    void aFetchOfAnotherJobThanTheOneSentAsks() {
        useValidNumbers();
        open();
        // An archive entry with no files in it is enough: its name tells the window which job was
        // sent last, here the matings.
        flokk::ArchiveFiles(toPath(m_dataFolder.path()), {2011, 5, 1, 12, 0, 0, 0},
                            "Paringer sendt", {});
        // With No, nothing may be started: reading the stick for the wrong job is what the
        // question is there to stop.
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        fetch(2);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Siste jobb sendt til staven var \"Paringer (ikke semin)\"")));
        QVERIFY(m_launcher.starts.isEmpty());
        MessageBox::setAnswerAlways(MessageBox::Answer::Yes);
        fetch(2);
        QCOMPARE(m_launcher.starts.size(), 1);
        // Ends the transfer, so that the window is not taken down with one under way.
        m_launcher.finish();
    }

    void fetchErrorWinsOverTheResultFile() {
        useValidNumbers();
        open();
        // There before the fetch, then written anew after the start with 45,3 for 45,2. The result
        // is thus a fresh one that would be uploaded if there were no error file.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,2;12/05/2011;\r\n");
        fetch(0);
        QCOMPARE(m_launcher.starts.value(0).arguments,
                 (QStringList{QStringLiteral("-g"), dataFile(QStringLiteral("Resultat.Txt")),
                              QStringLiteral("/nw")}));
        QVERIFY(m_launcher.starts.value(0).wait);
        writeFile(dataFile(QStringLiteral("errors.dat")), "Staven svarte ikke");
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,3;12/05/2011;\r\n");
        // The farmer returns to the window before the utility has ended. The activation must
        // neither tell the error nor remove its file, or finish() would have nothing to report.
        m_window->FormActivate();
        m_launcher.finish();
        // The whole list is compared, so a second message, such as one about animals read, would
        // fail too.
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral(
                     "Henting gikk ikke bra, intern feilmelding er: Staven svarte ikke\r\n")});
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("errors.dat"))));
        QVERIFY(!QFile::exists(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))));
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void anUnreadableErrorFileIsReportedNotThrown() {
        useValidNumbers();
        open();
        fetch(4);
        // Writing a file below errors.dat makes errors.dat itself a folder, which exists but
        // cannot be read as a text. The farmer must get a message with its path, and no exception
        // may leave the handling of the end.
        writeFile(dataFile(QStringLiteral("errors.dat/låst")), "");
        m_launcher.finish();
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral("Hentingen fra staven gikk ikke bra.\r\"%1\" er ikke "
                                            "en vanlig fil og kan ikke leses.")
                                 .arg(dataFile(QStringLiteral("errors.dat")))});
        QDir(dataFile(QStringLiteral("errors.dat"))).removeRecursively();
    }

    void aCrashedUtilityIsAFailedTransfer() {
        useValidNumbers();
        open();
        fetch(4);
        // The second line breaks off in the middle, as when a program dies while writing. The
        // first is complete, yet it must not be used either: after a crash the whole file is left
        // alone.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "1234567000420;2;12/05/2011;\r\n12345");
        m_launcher.crash(QStringLiteral("signal 9"));
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral(
                     "Henting fra staven gikk ikke bra.\rOverføringsprogrammet stoppet uventet "
                     "(signal 9). Ingenting er lest eller endret; prøv igjen.")});
        // Nothing was made for upload, so the portal has no reason to open, as the next check
        // shows.
        QVERIFY(QDir(m_dataFolder.filePath(QStringLiteral("desktop"))).isEmpty());
        QCOMPARE(m_launcher.starts.size(), 1); // no portal
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void aTransferKeepsItsStatusThroughAnActivation() {
        useValidNumbers();
        open();
        fetch(4);
        const QString running = QStringLiteral("Overføring pågår, vent litt …");
        QCOMPARE(find<QLabel>("StatusText")->text(), running);
        // An activation otherwise shows the time of the last import, here never. While the
        // transfer runs it must leave the line alone; the usual text returns after finish().
        m_window->FormActivate();
        QCOMPARE(find<QLabel>("StatusText")->text(), running);
        m_launcher.finish();
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
    }

    void anOldResultFileIsNotUploadedAgain() {
        useValidNumbers();
        open();
        // Written before the fetch and not touched after it. The tests whose result is accepted
        // write the file once the fetch has started, and that difference is what tells a new
        // result from an old one.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700042;45,2;12/05/2011;\r\n");
        fetch(0);
        m_launcher.finish(); // the utility wrote nothing
        QCOMPARE(MessageBox::shown(),
                 QStringList{QStringLiteral("Det var ingen dyr å sende her.")});
        QVERIFY(!QFile::exists(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))));
        // The old file is passed over and not deleted, as it may hold weighings that the farmer
        // still wants.
        QVERIFY(QFile::exists(dataFile(QStringLiteral("Resultat.Txt"))));
        QCOMPARE(m_launcher.starts.size(), 1); // no portal
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
    }

    void aWeighingWithoutRegisterWarnsAndUploadsAgainstTheAdultLimit() {
        useValidNumbers();
        open();
        fetch(0);
        // Without a register no animal's age is known, so the adult limit applies to both. 75,0 is
        // 750 tenths and passes. 250,0 is 2500 and beyond the limit, and is taken as a decimal
        // sign in the wrong place: 250 is uploaded, a tenth of it.
        writeFile(dataFile(QStringLiteral("Resultat.Txt")),
                  "123456700042;75,0;12/05/2011;\r\n123456700043;250,0;12/05/2011;\r\n");
        m_launcher.finish();
        // The warning comes first, then the count of what was read.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(
            MessageBox::shown()[0],
            QStringLiteral("Siden du mangler dyr, vil det ikke bli feilsjekk av vekter og galt "
                           "skrevne vekter vil bli avvist."));
        QVERIFY(MessageBox::shown()[1].startsWith(QStringLiteral("Det er lest inn 2 endringer")));
        QCOMPARE(
            readFile(desktopFile(QStringLiteral("Dozozez1234567890.Txt"))),
            QByteArray("123456700042;;;;;;;;;750;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n"
                       "123456700043;;;;;;;;;250;12/05/2011;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n"));
        // The first start is the utility and the second the portal, opened because there was
        // something to upload.
        QCOMPARE(m_launcher.starts.size(), 2);
        QVERIFY(!m_launcher.starts[1].wait); // the portal
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 0"));

        // The end of the browser: the pause only.
        MessageBox::shown().clear();
        // The same signal ends the utility and the browser. The window must know which one it
        // started, or it would read the result file again and report it twice.
        m_launcher.finish();
        QVERIFY(MessageBox::shown().isEmpty());
        QFile::remove(dataFile(QStringLiteral("Resultat.Txt")));
        QFile::remove(desktopFile(QStringLiteral("Dozozez1234567890.Txt")));
    }
};

// Runs the tests in a program of their own, apart from the settings tests, with a QApplication for
// the windows.
QTEST_MAIN(TestFormTransfer)
#include "TestFormTransfer.moc"
