#pragma once

#include "common/WrittenForm.h"

#include <QString>

class QCoreApplication;

// The program's own texts in the farm's written form. Bokmål is the texts as written and needs
// nothing. Nynorsk is flokkregorv_nn.qm, made by the build from translations/nn/: looked for in
// the folder given (the program's own), then in Qt's translations folder. It is installed for the
// core's Tr and, given an application, for Qt's tr() too. Returns the file loaded, empty when none
// was (Bokmål, or no file found: the program then speaks Bokmål). The file is read as any file
// from outside and checked before it is used (whole, loaded by Qt, a known text translated as it
// should be): one that is unfit is not used, the program speaks Bokmål, and problem gets what
// the farmer is told, naming the file.
QString InstallProgramTexts(flokk::WrittenForm form, const QString& programFolder,
                            QCoreApplication* app, QString* problem = nullptr);
