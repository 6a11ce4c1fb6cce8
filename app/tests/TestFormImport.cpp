// The import of a flock file into the register, and its undoing.
#include "FormFixture.h"

#include "FileDialog.h"
#include "MessageBox.h"

#include "common/ShellFolder.h"
#include "register/FlockImport.h"

#include "ReferenceRegister.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <fstream>
#include <utility>

// Runs the import of a flock file from the main window's button to the register on disk, and back
// again by the undo button. A test sets the answers of the file dialog and the message box before
// the click, because the click runs the whole import, questions included. Afterwards it reads the
// messages shown, the caption's count, the status text and the files. The rule checked throughout
// is that a refused or failed import leaves both the register and the flock file as they were,
// while a finished one takes the flock file away.
class TestFormImport : public FormFixture {
    Q_OBJECT

  private slots:
    void importCancelledChangesNothing() {
        useValidNumbers();
        open();
        // An empty name stands for a dialog closed without a choice.
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(FileDialog::instance()->lastRequest().proposedName,
                 QStringLiteral("1234567890S.Dat"));
        // Nothing remembered: the user's documents, not the folder the program was started in.
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QString::fromStdString(flokk::ShellFolder(1)));
        // A cancelled dialog leaves no folder to remember, so the second one starts in the same
        // place as the first.
        FileDialog::instance()->setNextFileName(QString());
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton); // still nothing
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QString::fromStdString(flokk::ShellFolder(1)));
        QVERIFY(!QFile::exists(registerPath()));
    }

    void oldFileAnsweredNoThenYes() {
        useValidNumbers();
        open();
        // From 20 April to the fixture's 1 May is 11 days, the number the question names.
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 20), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Denne fila er 11 dager gammel, vil du bruke den like vel?"));
        QVERIFY(!QFile::exists(registerPath()));
        // The file must outlive a Nei, since it is imported below.
        QVERIFY(QFile::exists(flock));

        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        // This request was made before the second choice, so the folder was remembered from the
        // first one, although that import was answered Nei.
        QCOMPARE(FileDialog::instance()->lastRequest().startFolder,
                 QDir::toNativeSeparators(QFileInfo(flock).absolutePath() + QStringLiteral("/")));
        QVERIFY(!QFile::exists(flock));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 4"));
        // The time shown is the flock file's own, not the moment of the import.
        QCOMPARE(find<QLabel>("StatusText")->text(),
                 QStringLiteral("Sist hentet 20/04/2011 kl 12:00"));

        // The same register as the core builds from the file (and so as the command line).
        std::ifstream fixture(FLOKK_FLOCK_FIXTURE, std::ios::binary);
        const flokk::Tdyra expected = flokk::ReadFlockFile(fixture, 1234567890, {2011, 2011});
        QFile written(registerPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Compared byte for byte, so a difference in the order or encoding of the animals fails
        // too, not just a wrong count.
        QCOMPARE(written.readAll().toStdString(), flokk::testing::EncodeRegister(expected));
    }

    void aFreshFileIsImportedWithoutAQuestion() {
        useValidNumbers();
        open();
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 25), QTime(0, 1))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().isEmpty()); // 6.5 days: no question
        QCOMPARE(animalsInTitle(), 4);
    }

    // Both counts asked about; a Nei keeps the register and the flock file, a Ja imports.
    void markedlyFewerAnimalsAnsweredNoThenYes() {
        useValidNumbers();
        open();
        // A register takes 24 bytes for each animal, so 6 * 24 zero bytes count as six animals.
        // The contents do not matter here, just the count that the import compares with the file's
        // four.
        const QByteArray sixAnimals(6 * 24, '\0');
        writeFile(registerPath(), sixAnimals);
        // A file from the day before raises no question about its age, which leaves the count as
        // the one thing asked about.
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Flokkfila gir 4 dyr, men registeret har 6 nå. Kanskje er ikke "
                                "fila hentet helt. Vil du lese den inn likevel?"));
        // The same bytes as before, so the register was not rewritten on the way to the question.
        QCOMPARE(readFile(registerPath()), sixAnimals);
        QVERIFY(QFile::exists(flock));

        FileDialog::instance()->setNextFileName(flock);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);
        QVERIFY(!QFile::exists(flock));
    }

    // Enter on the question that would put most of the register away is Nei; on the old file's
    // question it is Ja, as it always was.
    void enterOnMarkedlyFewerAnimalsIsNo() {
        useValidNumbers();
        open();
        const QByteArray sixAnimals(6 * 24, '\0');
        writeFile(registerPath(), sixAnimals);
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        // Enter takes whatever button the question has as its default, so this tests the default
        // itself and not an answer picked by the test.
        MessageBox::setNextAnswer(MessageBox::Answer::Enter);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().value(0).startsWith(QStringLiteral("Flokkfila gir 4 dyr")));
        QCOMPARE(readFile(registerPath()), sixAnimals);
        QVERIFY(QFile::exists(flock));

        // With no register there is no larger count to compare with, so the file's age is the one
        // question left for Enter to answer.
        QFile::remove(registerPath());
        const QString old = flockFileFrom(QDateTime(QDate(2011, 4, 20), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(old);
        MessageBox::setNextAnswer(MessageBox::Answer::Enter);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);
    }

    // The register before the last import comes back after a Ja, and the count with it.
    void theLastImportCanBeUndone() {
        useValidNumbers();
        open();
        // Nothing has been imported yet, so the undo has to explain itself instead of changing
        // anything.
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0),
                 QStringLiteral("Angringen av innlesingen gikk ikke bra.\rArkivet har ingen "
                                "innlesing å gå tilbake fra."));
        QFile::remove(registerPath());
        // One animal before the import and four after it: the count grows, so no question comes,
        // and the two registers can be told apart by size.
        writeFile(registerPath(), QByteArray(24, '\0'));
        {
            // The time is what the status text must show after the undo, so it is set before the
            // import replaces the register. The inner block closes the file before the import
            // needs it.
            QFile written(registerPath());
            QVERIFY(written.open(QIODevice::ReadWrite));
            written.setFileTime(QDateTime(QDate(2011, 4, 28), QTime(9, 0)),
                                QFileDevice::FileModificationTime);
        }
        FileDialog::instance()->setNextFileName(
            flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0))));
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QCOMPARE(animalsInTitle(), 4);
        QCOMPARE(find<QLabel>("StatusText")->text(),
                 QStringLiteral("Sist hentet 30/04/2011 kl 12:00"));

        // Messages pile up in the list, and value(0) is the oldest, so the earlier one has to go
        // before the next is read.
        MessageBox::shown().clear();
        MessageBox::setNextAnswer(MessageBox::Answer::No);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Vil du sette tilbake registeret slik det var før innlesingen i")));
        // Still the four imported animals after a Nei.
        QCOMPARE(QFileInfo(registerPath()).size(), 4 * 24);

        MessageBox::setAnswerAlways(MessageBox::Answer::Yes); // and the message after it
        QTest::mouseClick(find<QCommandLinkButton>("ButtonAngreInnlesing"), Qt::LeftButton);
        // The old register comes back whole, and the caption follows it down from 4 to 1.
        QCOMPARE(readFile(registerPath()), QByteArray(24, '\0'));
        QCOMPARE(animalsInTitle(), 1);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 1"));
        // No import is archived before the one undone: the register's own time.
        QCOMPARE(find<QLabel>("StatusText")->text(),
                 QStringLiteral("Sist hentet 28/04/2011 kl 09:00"));
    }

    // The caption counts the register as it is when the window opens, not as empty.
    void theCaptionCountsTheRegisterAtStart() {
        useValidNumbers();
        writeFile(registerPath(), QByteArray(5 * 24, '\0'));
        open();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("FlokkregORV versjon 1.4 5"));
    }

    // The file named, and why it could not be read.
    void unreadableFileIsNamed() {
        useValidNumbers();
        open();
        // The folder "borte" is never made, so the path leads nowhere, while "mappe.Dat" is made
        // as a folder. Opening fails for both, but the reason given must differ.
        const QString missing = dataFile(QStringLiteral("borte/1234567890S.Dat"));
        const QString folder = dataFile(QStringLiteral("mappe.Dat"));
        QDir().mkpath(folder);
        for (const auto& [file, why] : {std::pair{missing, QStringLiteral("fila finnes ikke")},
                                        {folder, QStringLiteral("det er en mappe, ikke en fil")}}) {
            // Cleared in each round, or value(0) would still be the message about the first path.
            MessageBox::shown().clear();
            FileDialog::instance()->setNextFileName(file);
            QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
            QCOMPARE(
                MessageBox::shown().value(0),
                QStringLiteral("Kunne ikke åpne arkivert innhold i \"%1\": %2.").arg(file, why));
        }
        QCOMPARE(animalsInTitle(), 0);
    }

    void unwritableRegisterKeepsEverything() {
        useValidNumbers();
        open();
        // mkpath() makes a folder where the register file should be, and one more inside it. A
        // file cannot be written over a folder that is not empty, so the import gets as far as the
        // writing and fails there.
        QDir().mkpath(registerPath() + QStringLiteral("/hindrer"));
        const QString flock = flockFileFrom(QDateTime(QDate(2011, 4, 30), QTime(12, 0)));
        FileDialog::instance()->setNextFileName(flock);
        QTest::mouseClick(find<QCommandLinkButton>("Button1"), Qt::LeftButton);
        QVERIFY(MessageBox::shown().value(0).startsWith(
            QStringLiteral("Innlesingen av flokkfila gikk ikke bra.\rKunne ikke skrive fila")));
        // The flock file may be removed only once the register is written. Otherwise a failed
        // write would lose the animals in both places.
        QVERIFY(QFile::exists(flock));
        QCOMPARE(animalsInTitle(), 0);
        QCOMPARE(find<QLabel>("StatusText")->text(), QStringLiteral("Aldri hentet"));
        // A folder with something in it needs a recursive removal; removing it as a file would
        // fail.
        QDir(registerPath()).removeRecursively();
    }
};

QTEST_MAIN(TestFormImport)
#include "TestFormImport.moc"
