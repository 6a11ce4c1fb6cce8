#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (the file dialogs and their questions, Yes and No, the command line's help, the
// boxes' context menu) in Norwegian Bokmål, as every other text of the program: the Bokmål the
// build makes (translations/qtbase_nb.ts) beside the program, else in Qt's folder, else Qt's
// Nynorsk. Returns the file loaded, empty when none was found.
QString InstallNorwegianQtTexts(QCoreApplication& app);
