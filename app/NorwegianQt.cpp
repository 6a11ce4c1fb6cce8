#include "NorwegianQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString InstallNorwegianQtTexts(QCoreApplication& app, flokk::WrittenForm form) {
    // Bokmål beside the program, then in Qt's folder; Qt's Nynorsk only when no Bokmål is found,
    // as it is still Norwegian.
    const QString folders[] = {QCoreApplication::applicationDirPath(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* qtTexts = new QTranslator(&app);
    const bool nynorsk = form == flokk::WrittenForm::Nynorsk;
    for (const char* name :
         {nynorsk ? "qtbase_nn" : "qtbase_nb", nynorsk ? "qtbase_nb" : "qtbase_nn"})
        for (const QString& folder : folders)
            if (qtTexts->load(QString::fromLatin1(name), folder)) {
                QCoreApplication::installTranslator(qtTexts);
                return qtTexts->filePath();
            }
    delete qtTexts;
    return QString();
}
