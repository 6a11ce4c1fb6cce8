// The own-choice page's port choices that the season decides: the counts and each port's animals
// under the sorting tabs, and a group not known yet refused before anything is written.
#include "FormFixture.h"

#include "MessageBox.h"

#include "register/Tdyra.h"
#include "results/FinishFetch.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QFile>
#include <QLabel>
#include <QTest>

class TestFormCrate : public FormFixture {
    Q_OBJECT

    // A ewe lamb of 2011 and two ewes, 000100 scanned with twins in January.
    void farmWithAScanning() {
        flokk::Tdyra list;
        for (auto [number, year] :
             {std::pair{"000100", 2009}, {"000101", 2010}, {"000102", 2011}}) {
            flokk::TsauO sheep;
            sheep.Sau.setNum6(number);
            sheep.Sau.FodAr = year;
            sheep.Sau.Kjonn = 2;
            list.append(std::move(sheep));
        }
        list.Lagre(registerPath().toStdString());
        writeFile(dataFile(QStringLiteral("Resultat.Txt")), "123456700100;2;20/01/2011;\r\n");
        flokk::FinishFetchRequest fetch;
        fetch.jobKind = flokk::JobKind::Scanning;
        fetch.dataFolder = m_dataFolder.path().toStdString();
        fetch.farm = {"1234567890", "23456789", "1234567", 2011, flokk::TagScheme::HerdAndFive};
        fetch.uploadFolder = m_dataFolder.path().toStdString();
        fetch.now = {2011, 1, 21, 10, 0, 0, 0};
        QCOMPARE(flokk::FinishFetch(fetch).uploaded, 1u);
        writeFile(dataFile(QStringLiteral("DIVaze.exe")), "utility");
    }

  private slots:
    void theScanningsGroupsAreCountedAndListed() {
        farmWithAScanning();
        openOnTheSendPage(2);
        clickTab(sorting(), 1);
        QCOMPARE(sorting()->currentIndex(), 1);
        QCOMPARE(find<QComboBox>("Port1")->count(), 12);
        find<QComboBox>("Port1")->setCurrentIndex(9); // "2 lam"
        find<QComboBox>("Port2")->setCurrentIndex(0);
        auto* line = find<QLabel>("LabelSortPreview");
        QCOMPARE(line->text(),
                 QStringLiteral("Port 1: 1 · Port 2: 2 · Port 3: 0 · Ingen port: 0 · Ikke med: 0"));
        QCOMPARE(line->toolTip(), QStringLiteral("Port 1 – 2 lam: 1 dyr: 123456700100\n"
                                                 "Port 2 – Resten: 2 dyr: 123456700101, "
                                                 "123456700102\n"
                                                 "Port 3 – ikke valgt: 0 dyr"));
        find<QComboBox>("Port3")->setCurrentIndex(11); // "Ikke skannet": the ewe 000101
        QCOMPARE(line->text(),
                 QStringLiteral("Port 1: 1 · Port 2: 1 · Port 3: 1 · Ingen port: 0 · Ikke med: 0"));
    }

    // Before any lamb of the delivery's season is weighed the list has no groups: the line says
    // so, and the send says it again and writes nothing.
    void aDeliveryGroupNotKnownStopsTheSend() {
        farmWithAScanning();
        openOnTheSendPage(2);
        clickTab(sorting(), 1);
        find<QComboBox>("Port1")->setCurrentIndex(5); // "Klar til levering"
        find<QComboBox>("Port2")->setCurrentIndex(0);
        const QString refused = QStringLiteral(
            "Port 1 skal ta \"Klar til levering\", men ingen lam fra 2010 er veid ennå, så "
            "leveringslista kan ikke si hvilke som er klare. Velg noe annet for porten. "
            "Ingenting er sendt til staven.");
        QCOMPARE(find<QLabel>("LabelSortPreview")->text(), refused);
        QTest::mouseClick(find<QCommandLinkButton>("ButtonSend"), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().value(0), refused);
        QVERIFY(m_launcher.starts.isEmpty());
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("Prog.Txt"))));
        QVERIFY(!QFile::exists(dataFile(QStringLiteral("Dyr.txt"))));
    }
};

QTEST_MAIN(TestFormCrate)
#include "TestFormCrate.moc"
