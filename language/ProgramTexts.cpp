#include "language/ProgramTexts.h"

#include "ProgramTextsDigest.h"

#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/Translate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// A known text and its Nynorsk: a translation that does not give it is not the program's.
constexpr const char* CheckContext = "ProgramTexts";
constexpr const char* CheckText = FLOKK_TEXT("ProgramTexts", "bokmål");
constexpr const char* CheckTranslation = "nynorsk";

// A translation with the bytes it was loaded from, which the translator reads for its life.
struct LoadedTexts {
    QByteArray bytes;
    QTranslator translator;
};

QString DamagedMessage(const QString& file) {
    return QString::fromStdString(flokk::Fill(
        flokk::Tr("ProgramTexts",
                  "Fila med nynorsk, \"%1\", er skadet eller ikke fra dette programmet, "
                  "og blir ikke brukt: programmet viser bokmål. Installer programmet "
                  "på nytt for å få nynorsk."),
        QDir::toNativeSeparators(file).toStdString()));
}

// The translation in the file, read as any file from outside and checked before it is used;
// none when it is not there, the reason in problem when it is there but unfit.
std::unique_ptr<LoadedTexts> LoadChecked(const QString& file, QString& problem) {
    if (!QFileInfo::exists(file))
        return nullptr;
    auto loaded = std::make_unique<LoadedTexts>();
    try {
        // Read no further than the build's own file: one of another size is not it.
        flokk::InputFile in(flokk::PathFromText(file.toStdString()), ProgramTextsBytes);
        if (!in)
            throw std::runtime_error("not opened");
        loaded->bytes.resize(static_cast<qsizetype>(in.size()));
        in.read(loaded->bytes.data(), loaded->bytes.size());
        if (in.gcount() != loaded->bytes.size() || in.get() != std::char_traits<char>::eof())
            throw std::runtime_error("not read whole");
    } catch (const std::exception&) {
        problem = DamagedMessage(file);
        return nullptr;
    }
    // Qt's translator reads a damaged file past its end: only the very file the build made is
    // handed to it, and what Qt makes of it is checked too.
    if (loaded->bytes.size() != ProgramTextsBytes ||
        QCryptographicHash::hash(loaded->bytes, QCryptographicHash::Sha256).toHex() !=
            QByteArray(ProgramTextsSha256) ||
        !loaded->translator.load(reinterpret_cast<const uchar*>(loaded->bytes.constData()),
                                 static_cast<int>(loaded->bytes.size()),
                                 QFileInfo(file).absolutePath()) ||
        loaded->translator.translate(CheckContext, CheckText) != QLatin1String(CheckTranslation)) {
        problem = DamagedMessage(file);
        return nullptr;
    }
    return loaded;
}

} // namespace

QString InstallProgramTexts(flokk::WrittenForm form, const QString& programFolder,
                            QCoreApplication* app, QString* problem) {
    // Kept for the program's life: the core asks it for every text it makes.
    static std::unique_ptr<LoadedTexts> texts;
    static QString textsFile;
    if (problem)
        problem->clear();
    if (texts) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(&texts->translator);
        flokk::InstallTranslator(nullptr);
        texts.reset();
        textsFile.clear();
    }
    if (form == flokk::WrittenForm::Bokmal)
        return QString();
    const QString folders[] = {programFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString file = QDir(folder).filePath(QStringLiteral("flokkregorv_nn.qm"));
        QString unfit;
        texts = LoadChecked(file, unfit);
        if (!unfit.isEmpty()) {
            if (problem)
                *problem = unfit;
            return QString(); // Bokmål, told; never another folder's file in its place
        }
        if (texts) {
            textsFile = file;
            break;
        }
    }
    if (!texts)
        return QString();
    QTranslator* translator = &texts->translator;
    flokk::InstallTranslator([translator](const char* context, const char* bokmal) {
        return translator->translate(context, bokmal).toStdString();
    });
    if (app)
        QCoreApplication::installTranslator(translator);
    return textsFile;
}
