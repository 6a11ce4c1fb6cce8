#include "language/ProgramTexts.h"

#include "common/Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString InstallProgramTexts(flokk::WrittenForm form, const QString& programFolder,
                            QCoreApplication* app) {
    // Kept for the program's life: the core asks it for every text it makes.
    static std::unique_ptr<QTranslator> texts;
    if (texts) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(texts.get());
        flokk::InstallTranslator(nullptr);
        texts.reset();
    }
    if (form == flokk::WrittenForm::Bokmal)
        return QString();
    auto loaded = std::make_unique<QTranslator>();
    const QString folders[] = {programFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    bool found = false;
    for (const QString& folder : folders)
        if (!folder.isEmpty() && loaded->load(QStringLiteral("flokkregorv_nn"), folder)) {
            found = true;
            break;
        }
    if (!found)
        return QString();
    texts = std::move(loaded);
    QTranslator* translator = texts.get();
    flokk::InstallTranslator([translator](const char* context, const char* bokmal) {
        return translator->translate(context, bokmal).toStdString();
    });
    if (app)
        QCoreApplication::installTranslator(translator);
    return translator->filePath();
}
