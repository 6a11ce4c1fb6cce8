/*
 * Puts Qt's own dialog and menu texts into Norwegian with two translators. One loads a translation
 * file that comes with Qt, if it finds one; the other, BokmalTexts, looks texts up in the Table
 * here. Qt asks the translator installed last first, so the Table wins and the file covers what it
 * lacks. Both belong to the application object.
 */
#include "NorwegianQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace {

// The context and source together are the key; bokmal is the text shown, held as UTF-8.
struct Text {
    const char* context;
    const char* source;
    const char* bokmal;
};

// The first two columns must match Qt's own strings to the letter, with ampersands, colons and
// line breaks, or the row is never found. In the third, the ampersand picks the shortcut letter,
// and a %1 must be kept because Qt puts the file name there.
constexpr Text Table[] = {
    {"QPlatformTheme", "&Yes", "&Ja"},
    {"QPlatformTheme", "&No", "&Nei"},
    {"QPlatformTheme", "OK", "OK"},
    {"QPlatformTheme", "Cancel", "Avbryt"},
    {"QPlatformTheme", "Open", "Åpne"},
    {"QFileDialog", "Look in:", "Søk i:"},
    {"QFileDialog", "File &name:", "Fil&navn:"},
    {"QFileDialog", "Files of type:", "Filtype:"},
    {"QFileDialog", "&Open", "&Åpne"},
    {"QFileDialog", "Open", "Åpne"},
    {"QFileDialog", "Back", "Tilbake"},
    {"QFileDialog", "Forward", "Fram"},
    {"QFileDialog", "Parent Directory", "Mappa over"},
    {"QFileDialog", "Create New Folder", "Ny mappe"},
    {"QFileDialog", "List View", "Liste"},
    {"QFileDialog", "Detail View", "Detaljer"},
    {"QFileDialog", "Go back", "Gå tilbake"},
    {"QFileDialog", "Go forward", "Gå fram"},
    {"QFileDialog", "Go to the parent directory", "Gå til mappa over"},
    {"QFileDialog", "Create a New Folder", "Lag en ny mappe"},
    {"QFileDialog", "Change to list view mode", "Vis som liste"},
    {"QFileDialog", "Change to detail view mode", "Vis med detaljer"},
    {"QFileDialog", "&New Folder", "&Ny mappe"},
    {"QFileDialog", "&Delete", "&Slett"},
    {"QFileDialog", "&Rename", "&Gi nytt navn"},
    {"QFileDialog", "Show &hidden files", "Vis &skjulte filer"},
    {"QFileDialog", "All Files (*)", "Alle filer (*)"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Sidebar", "Sidefelt"},
    {"QFileDialog", "List of places and bookmarks", "Steder og bokmerker"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nFant ikke fila.\nSjekk at filnavnet er skrevet rett."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nFant ikke mappa.\nSjekk at mappenavnet er skrevet rett."},
    {"QFileSystemModel", "Name", "Navn"},
    {"QFileSystemModel", "Size", "Størrelse"},
    {"QFileSystemModel", "Type", "Type"},
    {"QFileSystemModel", "Date Modified", "Endret"},
    {"QFileSystemModel", "Computer", "Datamaskin"},
    {"QAbstractFileIconProvider", "Folder", "Mappe"},
    {"QAbstractFileIconProvider", "Drive", "Stasjon"},
    {"QLineEdit", "&Undo", "&Angre"},
    {"QLineEdit", "&Redo", "&Gjør om"},
    {"QLineEdit", "Cu&t", "Klipp &ut"},
    {"QLineEdit", "&Copy", "&Kopier"},
    {"QLineEdit", "&Paste", "&Lim inn"},
    {"QLineEdit", "Delete", "Slett"},
    {"QLineEdit", "Select All", "Merk alt"},
};

class BokmalTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;
    // The base class counts a translator with no file loaded as empty, and installTranslator()
    // would then not announce a change of language.
    bool isEmpty() const override { return false; }
    // A null string means "not known here" and sends Qt on to the next translator. "Delete" in
    // QLineEdit gives "Slett", but in QFileDialog only "&Delete" has a row, so a plain "Delete"
    // there is passed on.
    QString translate(const char* context, const char* source, const char*, int) const override {
        for (const Text& text : Table)
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0)
                return QString::fromUtf8(text.bokmal);
        return QString();
    }
};

} // namespace

void InstallNorwegianQtTexts(QCoreApplication& app) {
    // Bokmål where Qt ships it; Nynorsk is what Debian's Qt 6.4 has, and is still Norwegian.
    auto* qtTexts = new QTranslator(&app);
    // The program's own folder is searched before Qt's, so a file placed beside the program is
    // preferred.
    const QString folders[] = {QCoreApplication::applicationDirPath(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    bool loaded = false;
    // The language is the outer loop: qtbase_nb in Qt's folder is taken before qtbase_nn beside
    // the program. Once a file is loaded no other is tried, since a further load() would replace
    // its contents.
    for (const char* name : {"qtbase_nb", "qtbase_nn"})
        for (const QString& folder : folders)
            if (!loaded && qtTexts->load(QString::fromLatin1(name), folder))
                loaded = true;
    if (loaded)
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new BokmalTexts(&app));
}
