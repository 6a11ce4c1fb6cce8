#pragma once

#include "common/WrittenForm.h"

#include <QString>

class QCoreApplication;

// Qt's own texts (the file dialogs and their questions, Yes and No, the command line's help, the
// boxes' context menu) in the farm's written form, as every other text of the program. Bokmål:
// the Bokmål the build makes (translations/qtbase_nb.ts) beside the program, else in Qt's folder,
// else Qt's Nynorsk. Nynorsk: Qt's Nynorsk, shipped beside the program. Returns the file loaded,
// empty when none was found.
QString InstallNorwegianQtTexts(QCoreApplication& app,
                                flokk::WrittenForm form = flokk::WrittenForm::Bokmal);
