#include "NorwegianQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString InstallNorwegianQtTexts(QCoreApplication& /*app: installed for it*/,
                                flokk::WrittenForm form) {
    // One at a time, so that a change of form replaces the texts rather than piling them up.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // The chosen form beside the program, then in Qt's folder; the other when it is not found,
    // as it is still Norwegian.
    const QString folders[] = {QCoreApplication::applicationDirPath(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    const bool nynorsk = form == flokk::WrittenForm::Nynorsk;
    auto qtTexts = std::make_unique<QTranslator>();
    for (const char* name :
         {nynorsk ? "qtbase_nn" : "qtbase_nb", nynorsk ? "qtbase_nb" : "qtbase_nn"})
        for (const QString& folder : folders)
            if (qtTexts->load(QString::fromLatin1(name), folder)) {
                QCoreApplication::installTranslator(qtTexts.get());
                installed = std::move(qtTexts);
                return installed->filePath();
            }
    return QString();
}
