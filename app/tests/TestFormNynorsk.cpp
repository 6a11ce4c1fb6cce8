// The window in Nynorsk: no text the farmer sees is left in a Bokmål that has a Nynorsk of its
// own, and each page's letters for Alt stay one per control.
#include "ArchiveSamples.h"
#include "FormFixture.h"

#include "HistoryWindow.h"
#include "MessageBox.h"
#include "NorwegianQt.h"
#include "ReportWindow.h"
#include "SeasonWindow.h"
#include "WeightHistogram.h"
#include "WeightOverTime.h"
#include "WrittenFormTexts.h"

#include "language/ProgramTexts.h"
#include "results/ReadBackReport.h"
#include "season/AnimalHistory.h"
#include "season/Season.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Every Bokmål source of translations/nn/ whose Nynorsk is another text, with that Nynorsk, and
// the files that hold each source.
struct Texts {
    // Holds a source only when its Nynorsk is neither empty nor the same text, so finding a shown
    // text among the keys means that Bokmål was left on the screen.
    QHash<QString, QString> nynorsk;
    QHash<QString, QSet<QString>> files;
};

// Walks through the elements of each .ts file in order. A message has its source before its
// translation, so the source last read belongs to the translation that comes next.
Texts BokmalWithItsOwnNynorsk() {
    Texts texts;
    const QDir folder(QStringLiteral(FLOKK_NYNORSK_TEXTS));
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        // Ends the whole run. Skipping the file would leave its texts out of the table, and the
        // search would then pass without having looked for them.
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"source") {
                source = xml.readElementText();
                texts.files[source].insert(name);
            } else if (xml.name() == u"translation") {
                // A translation can have elements inside it, such as plural forms. Without this
                // choice readElementText() would raise an error at the first of them and end the
                // reading.
                const QString translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!translation.isEmpty() && translation != source)
                    texts.nynorsk.insert(source, translation);
            }
        }
        // atEnd() is also true after an error, so the loop stops quietly at a broken place and the
        // error has to be asked for here.
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(name), qPrintable(xml.errorString()));
    }
    return texts;
}

// A source with placeholders, as a text that filled them; none for a source without, or with
// so few letters of its own that it would match far too much.
std::optional<QRegularExpression> PatternOf(const QString& source) {
    // Splitting at the placeholders leaves the source's own words. "%1: %2" gives an empty piece,
    // ": " and an empty piece, which have no letters between them and so make no pattern. A source
    // without placeholders is one single piece and is left to the exact lookup in checkText().
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const QStringList pieces = source.split(placeholder);
    const QString own = pieces.join(QString());
    if (pieces.size() < 2 ||
        std::count_if(own.begin(), own.end(), [](QChar c) { return c.isLetter(); }) < 5)
        return std::nullopt;
    QStringList escaped;
    // The texts hold full stops and brackets, which would otherwise be read as pattern signs.
    for (const QString& piece : pieces)
        escaped << QRegularExpression::escape(piece);
    // Anchored at both ends, so the whole text has to fit and not just a part of it. The dot also
    // takes line breaks, since what fills a placeholder may run over several lines.
    return QRegularExpression(
        QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+"))),
        QRegularExpression::DotMatchesEverythingOption);
}

// The letter after a single '&', none when there is no such letter.
QChar MnemonicOf(const QString& text) {
    // Stops one short of the end, so an '&' that comes last has no letter and is passed over.
    for (qsizetype at = 0; at + 1 < text.size(); ++at)
        if (text[at] == u'&') {
            // "&&" is how Qt writes a plain '&', so both are skipped. In "A && &B" the pair is
            // stepped over and the answer is 'b'. Lower case makes "&B" and "&b" the same key, as
            // they are for Alt.
            if (text[at + 1] != u'&')
                return text[at + 1].toLower();
            ++at;
        }
    return {};
}

// What a window shows now: its title and the texts of its visible controls, each with whether
// Alt and its letter reach it.
struct Shown {
    QString text;
    bool mnemonic = false;
};

// What a widget paints as text itself (a plot's axes, units, limits and legend), caught by
// painting it onto a device that keeps only the texts.
class PaintedTexts : public QPaintDevice {
  public:
    // Takes the widget's own size, so that a plot lays itself out on this device as it does on the
    // screen.
    explicit PaintedTexts(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QStringList& texts() const { return m_engine.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this value by the same factor to get the ratio, so the device has a ratio of
        // exactly 1, as the case above says.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

  private:
    // The least that a QPainter needs to work: begin() must answer true or the painting never
    // starts, and the state, pixmaps and shapes are dropped. Text alone is kept, in the order
    // painted.
    struct Engine : QPaintEngine {
        QStringList texts;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The position is ignored, so a text counts wherever on the plot it is painted.
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        // Shapes are drawn nowhere (the engine's own fallbacks call one another).
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawPoints(const QPoint*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        Type type() const override { return User; }
    };
    QSize m_size;
    // paintEngine() is const in Qt but hands out an engine that the painter changes, so the member
    // must be mutable.
    mutable Engine m_engine;
};

// Paints the widget with its children but without the window background. The texts are returned as
// a list of their own, since the device and its engine end with this function.
QStringList PaintedBy(QWidget* widget) {
    PaintedTexts device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

// Gathers the texts by kind of control. Controls that are not visible are left out, so the pages
// behind the one in front give nothing, and the caller has to bring each page forward and ask
// again. Items of a combo box and rows of a table are taken in full, also those not unfolded or
// scrolled into view.
QList<Shown> ShownIn(QWidget* window) {
    QList<Shown> shown{{window->windowTitle(), false}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // In a label '&' makes a key only when the label has a buddy to pass the focus to.
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown << Shown{label->text(), label->buddy() != nullptr};
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown << Shown{button->text(), true};
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown << Shown{group->title(), group->isCheckable()};
        else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab)
                if (bar->isTabVisible(tab))
                    shown << Shown{bar->tabText(tab), true};
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            shown << Shown{box->placeholderText(), false};
            for (int item = 0; item < box->count(); ++item)
                shown << Shown{box->itemText(item), false};
        } else if (auto* table = qobject_cast<QTableView*>(widget)) {
            if (const QAbstractItemModel* model = table->model())
                for (int column = 0; column < model->columnCount(); ++column) {
                    shown << Shown{model->headerData(column, Qt::Horizontal).toString(), false};
                    for (int row = 0; row < model->rowCount(); ++row)
                        shown << Shown{model->index(row, column).data().toString(), false};
                }
        } else if (qobject_cast<WeightHistogram*>(widget) ||
                   qobject_cast<WeightOverTime*>(widget)) {
            // The plots have no text property to ask for, so they are painted to find out what
            // they say.
            for (const QString& text : PaintedBy(widget))
                shown << Shown{text, false};
        }
    }
    return shown;
}

// An animal's weighings with a reading of every kind of note, a season with a fetch that could not
// be read: the archive's windows with a cell of each kind.
flokk::AnimalHistory AHistoryOfEveryNote() {
    // Adds to the sample history the one note that has a number filled in. It can be found in
    // Bokmål only through a pattern from PatternOf(), not through the exact lookup.
    flokk::AnimalHistory history = AHistory();
    flokk::HistoryReading reading;
    reading.date = "12/10/2011";
    reading.jobKind = flokk::JobKind::OtherWeighings;
    reading.weightRead = "060,0";
    reading.weightSent = 60.0;
    reading.note = "mye lettere enn sist (161,0 kg)";
    history.readings.push_back(reading);
    return history;
}

flokk::SeasonOverview ASeasonWithAnUnreadFetch() {
    flokk::SeasonOverview season;
    season.year = 2011;
    season.registerFound = true;
    flokk::SeasonFetch fetch;
    fetch.date = "2011-09-12";
    fetch.jobKind = flokk::JobKind::AutumnWeighing;
    fetch.read = 254;
    fetch.lambs = {120, 45.5, 30, 60};
    season.fetches.push_back(fetch);
    // The same variable is changed and added again, so the second fetch still carries the first
    // one's counts. The unreadable mark has to win over them, and the table tests expect "kunne
    // ikkje lesast" in the third column.
    fetch.date = "2011-10-01";
    fetch.jobKind = flokk::JobKind::Matings;
    fetch.unreadable = true;
    season.fetches.push_back(fetch);
    return season;
}

} // namespace

// Puts the program into Nynorsk, brings its windows forward one by one and holds every text found
// against the Bokmål sources. look() and lookAtMessages() add what they find to m_left and
// m_clashes instead of failing at once, because a failed check in a helper would not stop the test
// that called it, and because one run then lists everything that is left. The translations belong
// to the application and outlive a window, so a test that changes them also puts Bokmål back.
class TestFormNynorsk : public FormFixture {
    Q_OBJECT

    Texts m_texts;
    // Made once from the sources with placeholders and tried on the texts that the exact lookup
    // does not know.
    QList<QRegularExpression> m_patterns;
    QStringList m_left; // "where: text (its Nynorsk)"
    QStringList m_clashes;

    // Looks up the text as a whole and then, if it has line breaks, each line by itself, since a
    // message is often put together from several sources. "A\rB" is tried as "A\rB", "A" and "B".
    void checkText(const QString& where, const QString& text) {
        QStringList pieces{text};
        if (text.contains(u'\n') || text.contains(u'\r'))
            pieces << text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            if (m_texts.nynorsk.contains(piece)) {
                m_left << QStringLiteral("%1: %2 (%3)")
                              .arg(where, piece, m_texts.nynorsk.value(piece));
                continue;
            }
            for (const QRegularExpression& pattern : m_patterns)
                if (pattern.match(piece).hasMatch()) {
                    // One report is enough for a piece, however many patterns fit it.
                    m_left << QStringLiteral("%1: %2 (as %3)").arg(where, piece, pattern.pattern());
                    break;
                }
        }
    }

    // The texts of the window as it is now, and its letters for Alt, each used once.
    void look(const QString& where, QWidget* window) {
        // New for each call, so a letter may be used again on another page or in another window,
        // but not twice among the controls visible together.
        QHash<QChar, QString> letters;
        for (const Shown& shown : ShownIn(window)) {
            checkText(where, shown.text);
            const QChar letter = shown.mnemonic ? MnemonicOf(shown.text) : QChar();
            if (letter.isNull())
                continue;
            if (letters.contains(letter))
                m_clashes << QStringLiteral("%1: '%2' in %3 and %4")
                                 .arg(where, letter, letters.value(letter), shown.text);
            // The later control takes the letter over, so a third one with the same letter is
            // reported against the second.
            letters.insert(letter, shown.text);
        }
    }

    void lookAtMessages(const QString& where) {
        for (const QString& message : MessageBox::shown())
            checkText(where + QStringLiteral(", message"), message);
        // Emptied so that the next round neither checks these again nor counts them.
        MessageBox::shown().clear();
    }

  private slots:
    // The program's pages, its sorting pages, the archive's windows and the messages the window
    // gives with an empty data folder, all in Nynorsk.
    void everyTextShownIsNynorsk() {
        m_texts = BokmalWithItsOwnNynorsk();
        // With an empty table nothing could be found, and the test would pass without having
        // checked a single text.
        QVERIFY(!m_texts.nynorsk.isEmpty());
        for (auto pair = m_texts.nynorsk.cbegin(); pair != m_texts.nynorsk.cend(); ++pair)
            if (const auto pattern = PatternOf(pair.key()))
                m_patterns << *pattern;
        // A failed check returns from the test at once. The guard still runs then, so the tests
        // that follow do not find a Nynorsk program.
        const auto bokmal = qScopeGuard([] {
            InstallProgramTexts(flokk::WrittenForm::Bokmal, QString(), qApp);
            InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Bokmal);
        });
        // If the Nynorsk texts are not installed there is no point in going on, as every text
        // would be reported. They are installed before any window is made.
        QVERIFY(!InstallProgramTexts(flokk::WrittenForm::Nynorsk,
                                     QCoreApplication::applicationDirPath(), qApp)
                     .isEmpty());
        QVERIFY(!InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Nynorsk).isEmpty());
        // Stored before the window opens, since the stored form decides the window's language at
        // start.
        m_settings.values[QStringLiteral("Malform")] = QStringLiteral("nn");

        // A weighing offers every sorting page.
        openOnTheSendPage(2);
        for (int page = 0; page < pages()->count(); ++page) {
            pages()->setCurrentIndex(page);
            // Makes sure the page did come to the front. If the change were refused, look() would
            // go through the old page again under a new name.
            QCOMPARE(pages()->currentIndex(), page);
            if (pages()->currentWidget() != pages()->widget(1)) {
                look(pages()->tabText(page), m_window.get());
                continue;
            }
            // The second page holds the sorting tabs, whose controls are visible one tab at a
            // time, so it is looked at once for each tab.
            for (int sort = 0; sort < sorting()->count(); ++sort) {
                sorting()->setCurrentIndex(sort);
                QCOMPARE(sorting()->currentIndex(), sort);
                look(pages()->tabText(page) + u'/' + sorting()->tabText(sort), m_window.get());
            }
        }
        QCOMPARE(find<QComboBox>("ComboBoxMalform")->currentText(), QStringLiteral("Nynorsk"));

        pages()->setCurrentIndex(0);
        find<QAbstractButton>("ButtonHistorikk")->click(); // no tag typed
        find<QLineEdit>("EditOremerke")->setText(QStringLiteral("123456700099"));
        find<QAbstractButton>("ButtonHistorikk")->click(); // none in the archive
        find<QAbstractButton>("ButtonVisLesing")->click(); // nothing read back yet
        pages()->setCurrentIndex(2);
        find<QAbstractButton>("ButtonAngreInnlesing")->click(); // nothing to undo
        m_settings.values[QStringLiteral("Portal")] = QStringLiteral("ftp://flokkreg.example");
        find<QAbstractButton>("ButtonFlokkreg")->click(); // no web address
        // A message that did not come would leave its text unchecked without a sound, so the
        // number is compared before the texts.
        QCOMPARE(MessageBox::shown().size(), 5);          // one from each
        lookAtMessages(QStringLiteral("main window"));

        find<QAbstractButton>("ButtonSesong")->click();
        auto* season = m_window->findChild<SeasonWindow*>();
        QVERIFY(season);
        auto* tables = season->findChild<QTabWidget*>(QStringLiteral("SeasonTables"));
        // The fetches, the animals not seen, the delivery and what it pays by week.
        QCOMPARE(tables->count(), 4);
        for (int tab = 0; tab < tables->count(); ++tab) {
            tables->setCurrentIndex(tab);
            look(QStringLiteral("season/") + tables->tabText(tab), season);
        }
        lookAtMessages(QStringLiteral("season"));

        // The data folder is empty, so the archive's windows are made directly from samples to get
        // rows and notes to look at.
        ReportWindow report(
            AReport(), QStringLiteral("2011-09-12 10.00.00 Høstvekt hentet"), [](QWidget*) {},
            ArchiveWindowContext{}, nullptr);
        // These windows live on the stack. Deleting one when it closes would free memory that was
        // never allocated for it, so the attribute is turned off, here and for the two below.
        report.setAttribute(Qt::WA_DeleteOnClose, false);
        // ShownIn() takes visible controls only, so without show() it would find little more than
        // the title.
        report.show();
        look(QStringLiteral("report"), &report);
        HistoryWindow history(AHistoryOfEveryNote(), ArchiveWindowContext{}, nullptr);
        history.setAttribute(Qt::WA_DeleteOnClose, false);
        history.show();
        look(QStringLiteral("history"), &history);
        SeasonWindow fetches(ASeasonWithAnUnreadFetch(), ArchiveWindowContext{}, nullptr);
        fetches.setAttribute(Qt::WA_DeleteOnClose, false);
        fetches.show();
        look(QStringLiteral("season with fetches"), &fetches);

        // Both lists are judged at the end, so a failure names the texts left in all the windows.
        QVERIFY2(m_left.isEmpty(), qPrintable(m_left.join(u'\n')));
        QVERIFY2(m_clashes.isEmpty(), qPrintable(m_clashes.join(u'\n')));
    }

    // The tables' cells as the farmer reads them: a job, a note or an outcome of the archive's
    // windows (and so of their PDFs, made from the same tables) in the Nynorsk of its Bokmål.
    void theArchiveTablesCellsAreNynorsk_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("bokmal");
        QTest::addColumn<QString>("nynorsk");
        // The window is part of the row's name because the same Bokmål stands in more than one
        // table, such as "Høstvekt" in the history and the season. The texts are read as UTF-8 for
        // the sake of their ø and å.
        const auto row = [](const char* window, int column, const char* bokmal,
                            const char* nynorsk) {
            QTest::addRow("%s, %s", window, bokmal)
                << QString::fromLatin1(window) << column << QString::fromUtf8(bokmal)
                << QString::fromUtf8(nynorsk);
        };
        row("history", 1, "Høstvekt", "Haustvekt");
        row("history", 1, "Andre veginger", "Andre vegingar");
        row("history", 6, "endret mer enn tilvekst og vomfyll forklarer",
            "endra meir enn tilvekst og vomfyll forklarar");
        // The number in the note is not part of the translation and must come through unchanged,
        // comma and all.
        row("history", 6, "mye lettere enn sist (161,0 kg)", "mykje lettare enn sist (161,0 kg)");
        row("history", 6, "hoppet over: vekt mangler eller er ikke over 0,5 kg",
            "hoppa over: vekt manglar eller er ikkje over 0,5 kg");
        row("season", 1, "Høstvekt", "Haustvekt");
        row("season", 1, "Paringer", "Paringar");
        row("season", 2, "kunne ikke leses", "kunne ikkje lesast");
        row("report", 10, "endret mer enn tilvekst og vomfyll forklarer",
            "endra meir enn tilvekst og vomfyll forklarar");
    }
    void theArchiveTablesCellsAreNynorsk() {
        QFETCH(QString, window);
        QFETCH(int, column);
        QFETCH(QString, bokmal);
        QFETCH(QString, nynorsk);
        const auto bokmalAgain =
            qScopeGuard([] { InstallProgramTexts(flokk::WrittenForm::Bokmal, QString(), qApp); });
        QVERIFY(!InstallProgramTexts(flokk::WrittenForm::Nynorsk,
                                     QCoreApplication::applicationDirPath(), qApp)
                     .isEmpty());
        // The window is made after the Nynorsk texts are installed, so that its table is filled
        // with them in place. It is never shown: the cells are read straight from the model.
        std::unique_ptr<QDialog> shown;
        if (window == u"history")
            shown = std::make_unique<HistoryWindow>(AHistoryOfEveryNote(), ArchiveWindowContext{},
                                                    nullptr);
        else if (window == u"season")
            shown = std::make_unique<SeasonWindow>(ASeasonWithAnUnreadFetch(),
                                                   ArchiveWindowContext{}, nullptr);
        else
            shown = std::make_unique<ReportWindow>(
                AReport(), QStringLiteral("2011-09-12 10.00.00 Høstvekt hentet"), [](QWidget*) {},
                ArchiveWindowContext{}, nullptr);
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        // No name is asked for, so the first table found is the one read. In the season window
        // that has to be the fetches, whose second column is the job.
        const auto* table = shown->findChild<QTableView*>();
        QVERIFY(table && table->model());
        QStringList cells;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            cells << table->model()->index(row, column).data().toString();
        // Both checks are needed. The Nynorsk must be there, or an empty column would pass, and
        // the Bokmål must be gone, or one translated cell could hide another that was not.
        QVERIFY2(cells.contains(nynorsk), qPrintable(cells.join(u'|')));
        QVERIFY2(!cells.contains(bokmal), qPrintable(cells.join(u'|')));
    }

    // With no form stored the window speaks the locale's, as the command line does, and stores
    // none until one is chosen; a form stored by the installer or the settings page decides.
    void theLocaleDecidesUntilAFormIsChosen_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("locale"); // LC_ALL
        QTest::addColumn<int>("picked");        // on the settings page, -1 none
        QTest::addColumn<int>("shown");         // the box's item at start
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("none, Nynorsk locale")
            << QString() << QByteArray("nn_NO.UTF-8") << -1 << 1 << QString();
        QTest::newRow("none, Bokmål locale")
            << QString() << QByteArray("nb_NO.UTF-8") << -1 << 0 << QString();
        // A locale that is not Norwegian at all gives Bokmål.
        QTest::newRow("none, C") << QString() << QByteArray("C.UTF-8") << -1 << 0 << QString();
        QTest::newRow("Bokmål stored, Nynorsk locale")
            << QStringLiteral("nb") << QByteArray("nn_NO.UTF-8") << -1 << 0 << QStringLiteral("nb");
        QTest::newRow("Nynorsk stored, Bokmål locale")
            << QStringLiteral("nn") << QByteArray("nb_NO.UTF-8") << -1 << 1 << QStringLiteral("nn");
        // The window starts in Nynorsk, item 1, and the choice of item 0 is what first puts a form
        // into the settings.
        QTest::newRow("none, Nynorsk locale, Bokmål picked")
            << QString() << QByteArray("nn_NO.UTF-8") << 0 << 1 << QStringLiteral("nb");
    }
    void theLocaleDecidesUntilAFormIsChosen() {
        QFETCH(QString, stored);
        QFETCH(QByteArray, locale);
        QFETCH(int, picked);
        QFETCH(int, shown);
        QFETCH(QString, storedAfter);
        const QByteArray before = qgetenv("LC_ALL");
        // The locale belongs to the whole process, so it is put back even if a comparison below
        // fails and returns early.
        const auto restore = qScopeGuard([&before] { qputenv("LC_ALL", before); });
        qputenv("LC_ALL", locale);
        // Takes away any form already stored, which would otherwise decide in the rows that are
        // meant to have none.
        m_settings.values.clear();
        if (!stored.isEmpty())
            m_settings.values[QStringLiteral("Malform")] = stored;
        // The choice is checked by itself first and then in the window's box, so a failure shows
        // which of the two went wrong.
        QCOMPARE(WrittenFormAtStart(m_settings) == flokk::WrittenForm::Nynorsk, shown == 1);
        open();
        auto* box = find<QComboBox>("ComboBoxMalform");
        QCOMPARE(box->currentIndex(), shown);
        if (picked >= 0)
            box->setCurrentIndex(picked);
        // The settings are read after the window has closed, so a form written on the way out
        // would be caught in the rows that expect none.
        m_window->close();
        QCOMPARE(m_settings.values.value(QStringLiteral("Malform")), storedAfter);
    }

    // Bokmål again for whatever runs after, as the other tests see it.
    void bokmalIsBackAfterwards() {
        // Qt Test runs the slots in the order they are declared, so this comes after the tests
        // that changed the language and shows that their guards did put Bokmål back.
        open();
        QCOMPARE(pages()->tabText(0), QStringLiteral("&Les inn utført jobb fra staven"));
    }
};

// Makes a QApplication before the tests run, the qApp that the translations above are installed
// in.
QTEST_MAIN(TestFormNynorsk)
#include "TestFormNynorsk.moc"
