// Qt's own texts as the program installs them: a complete Bokmål translation, what real dialogs
// and the command line's help show with it, and no Nynorsk anywhere in them; the same texts in
// Nynorsk, in the word list's forms, and the dialogs the program shows wholly Nynorsk with them.
#include "NorwegianQt.h"
#include "NynorskForms.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QXmlStreamReader>

#include <memory>

namespace {

// One message of a translation source file. The type is the translation element's "type"
// attribute, empty on a finished translation; the context is copied into each message, since the
// file gives it once for a whole group.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or each numerus form
    QString type;
};

// Reads a translation source in one forward pass: each start element fills in the message last
// appended, so a message's source and translation must come after its own start tag, and a
// context's name before its messages. A file that can't be read or parsed ends the test program,
// so callers need not check for failure.
QList<Message> MessagesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QString context;
    // Belongs to the message being read; it is set again at each message's start.
    bool numerus = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // End tags and loose text are passed over; readElementText below moves the reader past its
        // own element's end.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            // Stands for the messages that follow until the next context's name replaces it.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Appended before its content is known, so that the branches below have a last() to
            // write to.
            messages.append({context, {}, {}, {}});
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") {
            messages.last().source = xml.readElementText();
        } else if (name == u"translation") {
            // Read before the text: readElementText moves the reader on, and the attributes would
            // be gone. A missing attribute gives the empty string.
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            // A numerus translation holds child elements, which readElementText takes as an error
            // by default. Left unread here, its numerusform elements come up as start elements of
            // their own.
            if (!numerus) // else its forms follow
                messages.last().translations << xml.readElementText();
        } else if (name == u"numerusform") {
            // One per plural form, added in the file's order.
            messages.last().translations << xml.readElementText();
        }
    }
    // atEnd() is true after an error too, so without this a broken file would pass as a shorter
    // list.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The place markers of a text, such as "%1" and "%n", as a set: a translation may move or repeat
// them, so "%1 of %2" matches "%2: %1", but a dropped or added marker shows. Digits are taken
// greedily, so "%10" is one marker and not "%1".
QSet<QString> PlaceholdersIn(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

// The letters a text marks with "&" ("&&" is a plain "&", "&nbsp;" rich text's).
int MnemonicsIn(const QString& text) {
    // Both are taken out before counting: "A && &B&nbsp;" leaves a single "&", so one letter is
    // marked.
    static const QRegularExpression plain(QStringLiteral("&&|&[a-z]+;"));
    // Works on a copy, as remove() changes the string it is called on.
    return QString(text).remove(plain).count(u'&');
}

// Runs the built program to its end and returns its standard output; the exit code goes to
// exitCode, which must not be null, and standard error to errors when it is given. A program that
// can't be run ends the tests.
QString RunProgram(const QStringList& arguments, int* exitCode, QString* errors = nullptr) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the program start where there is no display; the rest of the environment is passed on
    // as it is.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FLOKK_PROGRAM), arguments);
    // -1 waits without a time limit, so false means here that the program did not start and
    // finish, not that it was slow.
    if (!program.waitForFinished(-1))
        qFatal("%s did not run", FLOKK_PROGRAM);
    *exitCode = program.exitCode();
    // The process object has kept both streams apart, so they can be read in either order after
    // the end.
    if (errors)
        *errors = QString::fromUtf8(program.readAllStandardError());
    return QString::fromUtf8(program.readAllStandardOutput());
}

// Forms of Qt's own Nynorsk that the program's word list writes otherwise: the e-infinitive
// (opne, lagre, slette, byte, angre) and "den" for things.
QStringList NotTheWordListsFormsIn(const QString& text) {
    // Compared with whole words in lower case: "ho" is found as a word, not inside "hos".
    static const QSet<QString> forms = {
        QStringLiteral("opna"), QStringLiteral("lagra"),  QStringLiteral("sletta"),
        QStringLiteral("byta"), QStringLiteral("angra"),  QStringLiteral("bruka"),
        QStringLiteral("dela"), QStringLiteral("følgja"), QStringLiteral("ho"),
    };
    // Without the Unicode option \w stops at "ø": "følgja" would fall into "f" and "lgja" and
    // match nothing.
    static const QRegularExpression word(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    // The "&" goes first, since it would split a word: "&Opna" is looked up as "opna". A form that
    // occurs twice is listed twice.
    for (auto match = word.globalMatch(QString(text).remove(u'&').toLower()); match.hasNext();) {
        const QString each = match.next().captured();
        if (forms.contains(each))
            found << each;
    }
    return found;
}

// Every text a widget and its children show: titles, labels, buttons and their tips, actions,
// the items of boxes, the heads and cells of views.
QStringList TextsOf(QWidget* window) {
    // findChildren below leaves out the window itself, so its title is put in here, even when
    // empty; the other texts go through add, which drops blank ones.
    QStringList texts{window->windowTitle()};
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    // Searches the whole tree of children, not just the nearest. Each widget gives its tip, then
    // the texts of the first kind it matches.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        add(widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < box->count(); ++item)
                add(box->itemText(item));
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            if (const QAbstractItemModel* model = view->model()) {
                // Counts from the view's root index: a file dialog's model is a tree, and only the
                // folder shown is of interest. Only that level is read, not what lies inside its
                // folders.
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    add(model->headerData(column, Qt::Horizontal).toString());
                    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                        add(model->index(row, column, view->rootIndex()).data().toString());
                }
            }
    }
    // Actions are not widgets, so the search above does not find them.
    for (const QAction* action : window->findChildren<QAction*>())
        add(action->text());
    return texts;
}

} // namespace

// The texts are tested in three ways: the translation sources are read as XML, the installed
// translation is asked through Qt and real widgets, and the built program is run and its output
// read. Bokmål is installed for the whole run; a test that turns to Nynorsk must turn back, as the
// Bokmål tests further down rely on it.
class TestQtTexts : public QObject {
    Q_OBJECT

    QString m_loaded;

  private slots:
    // Runs before the first test. The path is kept from this first installation, made without
    // naming a written form, so that a later test can check that it gave Bokmål.
    void initTestCase() { m_loaded = InstallNorwegianQtTexts(*QCoreApplication::instance()); }

    // The expected words stand in the order they have in the text, in lower case and without "&";
    // an empty list means that nothing in the text is Nynorsk.
    void theNynorskTableKnowsNynorskFromBokmal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("nynorsk");
        QTest::newRow("help") << QStringLiteral("Vis hjelp til kommandolinjevala.")
                              << QStringList{QStringLiteral("kommandolinjevala")};
        QTest::newRow("overwrite") << QStringLiteral("%1 finst frå før.\nVil du byta ho ut?")
                                   << QStringList{QStringLiteral("finst"), QStringLiteral("frå"),
                                                  QStringLiteral("byta"), QStringLiteral("ho")};
        QTest::newRow("also, composed") << QStringLiteral("Vis hjelp, òg for Qt-spesifikke val.")
                                        << QStringList{QStringLiteral("òg"), QStringLiteral("val")};
        // The accent is a character of its own here, yet the word must come back in the composed
        // form, equal to the row above.
        QTest::newRow("also, combining accent")
            << QStringLiteral("Vis hjelp, o\u0300g for dei.")
            << QStringList{QStringLiteral("òg"), QStringLiteral("dei")};
        // The marked letter stands inside the word, so the "&" must go before the word is looked
        // up, and the colon is not part of it.
        QTest::newRow("mnemonic") << QStringLiteral("Fil&namn:")
                                  << QStringList{QStringLiteral("filnamn")};
        QTest::newRow("bokmål") << QStringLiteral("%1 finnes fra før.\nVil du erstatte den?")
                                << QStringList();
        // These forms belong to both written forms, so they must not count as Nynorsk.
        QTest::newRow("shared forms")
            << QStringLiteral("Fant ikke mappa eller fila, vel.") << QStringList();
    }
    void theNynorskTableKnowsNynorskFromBokmal() {
        QFETCH(QString, text);
        QFETCH(QStringList, nynorsk);
        QCOMPARE(NynorskFormsIn(text), nynorsk);
    }

    // Each plural form is checked like a single translation. Mnemonics are compared by number, not
    // letter, as a translated word may lack the English one.
    void everyTranslationIsFinishedBokmalWithItsPlaceholdersAndMnemonics() {
        const QList<Message> messages = MessagesOf(QStringLiteral(FLOKK_QT_TEXTS_SOURCE));
        QSet<QString> contexts;
        for (const Message& message : messages) {
            contexts << message.context;
            const QString where = message.context + u' ' + message.source;
            // A translation marked as unfinished, or as no longer in use, carries a type; a
            // finished one has none.
            QVERIFY2(message.type.isEmpty(), qPrintable(where + u' ' + message.type));
            // Without this a message with no translation would slip through, as the loop below
            // would have nothing to run over.
            QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(where));
                QVERIFY2(NynorskFormsIn(translation).isEmpty(),
                         qPrintable(where + u' ' + NynorskFormsIn(translation).join(u',')));
                // Every plural form must have the same markers as the source, "%n" included.
                QVERIFY2(PlaceholdersIn(translation) == PlaceholdersIn(message.source),
                         qPrintable(where + u' ' + translation));
                QVERIFY2(MnemonicsIn(translation) == MnemonicsIn(message.source),
                         qPrintable(where + u' ' + translation));
            }
        }
        // What the program can show: its dialogs, message boxes, help, boxes and tabs.
        for (const char* shown :
             {"QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider", "QMessageBox",
              "QDialogButtonBox", "QPlatformTheme", "QCommandLineParser", "QGuiApplication",
              "QLineEdit", "QWidgetTextControl", "QUnicodeControlCharacterMenu", "QScrollBar",
              "QShortcut", "QTabBar", "QComboBox", "QSaveFile", "QIODevice"})
            QVERIFY2(contexts.contains(QString::fromLatin1(shown)), shown);
        // A floor for the count: the checks above pass for whatever few messages a cut-down source
        // still has.
        QVERIFY(messages.size() > 400);
    }

    // Each of the Bokmål's texts in Nynorsk too, finished, with its placeholders and letters,
    // and in the word list's forms.
    void everyTextHasItsNynorskInTheWordListsForms() {
        // Keyed by context and source, as the same English text may occur in several contexts. The
        // separator character keeps the two parts from running together: "ab" with "c" is not "a"
        // with "bc".
        QHash<QString, Message> nynorsk;
        const QList<Message> nynorskMessages = MessagesOf(QStringLiteral(FLOKK_QT_NYNORSK_SOURCE));
        for (const Message& message : nynorskMessages)
            nynorsk.insert(message.context + u'\x1f' + message.source, message);
        const QList<Message> bokmal = MessagesOf(QStringLiteral(FLOKK_QT_TEXTS_SOURCE));
        // Together with the lookups below this catches texts on either side that the other lacks.
        QCOMPARE(nynorskMessages.size(), bokmal.size());
        for (const Message& message : bokmal) {
            const QString where = message.context + u' ' + message.source;
            const auto found = nynorsk.constFind(message.context + u'\x1f' + message.source);
            QVERIFY2(found != nynorsk.constEnd(), qPrintable(where));
            QVERIFY2(found->type.isEmpty(), qPrintable(where + u' ' + found->type));
            // Both written forms need the same number of plural forms, one for a plain text.
            QCOMPARE(found->translations.size(), message.translations.size());
            for (const QString& translation : found->translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(where));
                QVERIFY2(BokmalFormsIn(translation).isEmpty(),
                         qPrintable(where + u' ' + BokmalFormsIn(translation).join(u',')));
                // A check of its own: a form like "opna" is Nynorsk, only not the one the word
                // list uses.
                QVERIFY2(NotTheWordListsFormsIn(translation).isEmpty(),
                         qPrintable(where + u' ' + translation));
                QVERIFY2(PlaceholdersIn(translation) == PlaceholdersIn(message.source),
                         qPrintable(where + u' ' + translation));
                QVERIFY2(MnemonicsIn(translation) == MnemonicsIn(message.source),
                         qPrintable(where + u' ' + translation));
            }
        }
    }

    void qtsTextsComeOutNynorsk_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("nynorsk");
        // The sources are plain ASCII, while the expected texts hold letters such as "å" and are
        // read as UTF-8. The context is part of the row's name, which keeps the two "Cancel" rows
        // apart.
        const auto row = [](const char* context, const char* source, const char* nynorsk) {
            QTest::addRow("%s %s", context, source)
                << QString::fromLatin1(context) << QString::fromLatin1(source)
                << QString::fromUtf8(nynorsk);
        };
        row("QAbstractFileIconProvider", "Folder", "Mappe"); // none in Qt's own Nynorsk
        row("QFileDialog", "Open", "Opne");
        row("QFileDialog", "&Open", "&Opne");
        row("QFileDialog", "%1 already exists.\nDo you want to replace it?",
            "%1 finst frå før.\nVil du byte den ut?");
        row("QFileDialog", "File &name:", "Fil&namn:");
        row("QLineEdit", "&Undo", "&Angre");
        row("QPlatformTheme", "Cancel", "Avbryt");
        row("QDialogButtonBox", "Cancel", "Avbryt"); // none in Qt's own Nynorsk
        row("QCommandLineParser", "Displays this help.", "Viser denne hjelpa.");
    }
    void qtsTextsComeOutNynorsk() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, nynorsk);
        // Set up before the switch, so that Bokmål comes back also when a failing comparison
        // leaves the function early. It runs after each row.
        const auto bokmal =
            qScopeGuard([] { InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Bokmal); });
        const QString loaded = InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Nynorsk);
        QCOMPARE(QFileInfo(loaded).fileName(), QStringLiteral("qtbase_nn.qm"));
        // The file must lie beside the test program, so a translation from Qt's own installation
        // does not pass.
        QCOMPARE(QFileInfo(loaded).absoluteDir(), QDir(QCoreApplication::applicationDirPath()));
        // translate() gives back the source when no translation is found, so a missing text fails
        // by showing its English.
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), nynorsk);
    }

    // The open and save dialogs, a question and a box's menu as the program shows them, in
    // Nynorsk: none of their texts is left in English (a source of Qt's that has its Norwegian),
    // in Bokmål, or in a form the word list writes otherwise.
    void theDialogsTheProgramShowsAreNynorsk() {
        const auto bokmal =
            qScopeGuard([] { InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Bokmal); });
        QVERIFY(!InstallNorwegianQtTexts(*qApp, flokk::WrittenForm::Nynorsk).isEmpty());
        // The English texts that would betray a missing translation. A source that is the same in
        // Bokmål is left out, since seeing it proves nothing.
        QSet<QString> english;
        for (const Message& message : MessagesOf(QStringLiteral(FLOKK_QT_TEXTS_SOURCE)))
            if (!message.translations.contains(message.source))
                english << message.source;
        // One folder and one file, so that the list has a row of each kind. Their names are among
        // the texts looked at, so they must not themselves count as English or Bokmål.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Arkiv")));
        QFile file(folder.filePath(QStringLiteral("1234567890S.Dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // Gathers what is wrong from all the windows, so that one failing run names everything at
        // once.
        QStringList left;
        // English is known by the whole text, "&" included, just as the source has it; the two
        // written forms are known by single words.
        const auto look = [&](const QString& where, const QStringList& texts) {
            for (const QString& text : texts)
                if (english.contains(text) || !BokmalFormsIn(text).isEmpty() ||
                    !NotTheWordListsFormsIn(text).isEmpty())
                    left << where + QStringLiteral(": ") + text;
        };
        // Both ways, as the dialog's title and button differ between opening and saving.
        for (const bool save : {false, true}) {
            QFileDialog dialog(nullptr, QString(), folder.path());
            // A native dialog is drawn by the platform and has no Qt widgets for TextsOf to look
            // through.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // The detailed view has column heads and a kind for each file, texts the plain list
            // does not show.
            dialog.setViewMode(QFileDialog::Detail);
            dialog.show();
            // Found by the object name Qt gives the view inside its dialog; the check below stops
            // the test should that name not be there.
            auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(details);
            // The file system model reads the folder in the background, so the rows come only
            // while events are handled. The macro keeps trying until both the folder and the file
            // are there.
            QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) == 2);
            look(save ? QStringLiteral("save") : QStringLiteral("open"), TextsOf(&dialog));
        }
        QMessageBox question(QMessageBox::Question, QStringLiteral("FlokkregORV"),
                             QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        question.show();
        look(QStringLiteral("question"), TextsOf(&question));
        QLineEdit edit(QStringLiteral("tekst"));
        // The caller owns the menu that is made, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        // An action's text may carry its shortcut after a tab, as in "&Undo\tCtrl+Z". Only the
        // part before it can equal a source text.
        for (const QAction* action : menu->actions())
            items << action->text().section(u'\t', 0, 0);
        look(QStringLiteral("menu"), items);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        // Shows that the menu was really filled and translated; an empty one would leave nothing
        // to complain of above.
        QVERIFY(items.contains(QStringLiteral("&Angre")));
    }

    // Looks at the path from initTestCase, not at a new installation.
    void theBokmalBesideTheProgramIsWhatLoads() {
        QVERIFY(!m_loaded.isEmpty());
        QCOMPARE(QFileInfo(m_loaded).fileName(), QStringLiteral("qtbase_nb.qm"));
        QCOMPARE(QFileInfo(m_loaded).absoluteDir(), QDir(QCoreApplication::applicationDirPath()));
    }

    // The sources must match Qt's to the letter, line breaks and "&" included, or the lookup gives
    // the English back.
    void qtsTextsComeOutBokmal_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("bokmal");
        const auto row = [](const char* context, const char* source, const char* bokmal) {
            QTest::addRow("%s %s", context, source)
                << QString::fromLatin1(context) << QString::fromLatin1(source)
                << QString::fromUtf8(bokmal);
        };
        row("QCommandLineParser", "Displays help on commandline options.",
            "Viser hjelp for kommandolinjevalgene.");
        row("QCommandLineParser", "Options:", "Valg:");
        row("QCommandLineParser", "Unknown option '%1'.", "Ukjent valg «%1».");
        row("QFileDialog", "%1 already exists.\nDo you want to replace it?",
            "%1 finnes fra før.\nVil du erstatte den?");
        row("QFileDialog", "File &name:", "Fil&navn:");
        row("QPlatformTheme", "&Yes", "&Ja");
        row("QPlatformTheme", "&No", "&Nei");
        row("QPlatformTheme", "Cancel", "Avbryt");
        row("QLineEdit", "Select All", "Merk alt");
    }
    // Installs nothing itself: it needs the Bokmål from initTestCase, or put back by the guards in
    // the Nynorsk tests.
    void qtsTextsComeOutBokmal() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, bokmal);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), bokmal);
    }

    void realWidgetsShowTheBokmal() {
        QFileDialog dialog;
        // Set before the labels are asked for, so that they come from Qt's own dialog and its
        // translations.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.labelText(QFileDialog::FileName), QStringLiteral("Fil&navn:"));
        // The accept button's label follows the mode, so the mode is set before the label is read.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("&Lagre"));

        QLineEdit edit(QStringLiteral("tekst"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        // The whole menu in order, so a text too many or too few fails as well; separators were
        // skipped above, as they have no text to compare.
        QCOMPARE(texts, (QStringList{QStringLiteral("&Angre"), QStringLiteral("&Gjør om"),
                                     QStringLiteral("Klipp &ut"), QStringLiteral("&Kopier"),
                                     QStringLiteral("&Lim inn"), QStringLiteral("Slett"),
                                     QStringLiteral("Merk alt")}));
    }

    // Both options must give the same line, and the test holds both outputs to the same rules.
    void theProgramsHelpIsBokmal_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("line");
        QTest::newRow("help") << QStringLiteral("--help")
                              << QStringLiteral("Viser hjelp for kommandolinjevalgene.");
        // The program's options only: Qt's own are in English ("--qmljsdebugger <value>").
        QTest::newRow("help-all as help")
            << QStringLiteral("--help-all")
            << QStringLiteral("Viser hjelp for kommandolinjevalgene.");
    }
    // Runs the built program rather than asking the translator, so it also shows that the program
    // itself installs the texts before it writes its help.
    void theProgramsHelpIsBokmal() {
#ifdef Q_OS_WIN
        QSKIP("a window program shows its help in a message box on Windows");
#endif
        QFETCH(QString, option);
        QFETCH(QString, line);
        // Starts at a value that would fail, so that 0 can only come from the program.
        int exitCode = -1;
        const QString help = RunProgram({option}, &exitCode);
        QCOMPARE(exitCode, 0);
        // The heading must stand on a line of its own, not just occur somewhere in the text.
        QVERIFY2(help.contains(QStringLiteral("\nValg:\n")), qPrintable(help));
        QVERIFY2(help.contains(line), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("Datamappa")), qPrintable(help));
        // Traces of the options Qt adds by itself; with --help-all they would come out in English
        // among the program's own.
        for (const char* qts : {"qmljsdebugger", "<value>", "-platform", "Qt"})
            QVERIFY2(!help.contains(QLatin1String(qts)), qPrintable(help));
        QVERIFY2(NynorskFormsIn(help).isEmpty(), qPrintable(NynorskFormsIn(help).join(u',')));
    }

    // The unknown option must end the program with code 1 and be named, without its dashes, on
    // standard error; standard output is not looked at.
    void anUnknownOptionIsToldInBokmal() {
#ifdef Q_OS_WIN
        QSKIP("a window program shows its errors in a message box on Windows");
#endif
        // Starts at 0, which would fail below, so that the 1 must come from the program.
        int exitCode = 0;
        QString errors;
        RunProgram({QStringLiteral("--ukjent")}, &exitCode, &errors);
        QCOMPARE(exitCode, 1);
        QVERIFY2(errors.contains(QStringLiteral("Ukjent valg «ukjent».")), qPrintable(errors));
        QVERIFY2(NynorskFormsIn(errors).isEmpty(), qPrintable(errors));
    }
};

// Makes the QApplication that the dialogs and menus above need before the tests run. The class is
// declared in this source file, so its moc output is included below.
QTEST_MAIN(TestQtTexts)
#include "TestQtTexts.moc"
