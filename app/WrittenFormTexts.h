#pragma once

#include "common/WrittenForm.h"

class QCoreApplication;
class SettingsStore;

// The written form the window speaks: the one chosen by the installer or on the settings page,
// else the locale's (flokk::WrittenFormOf). It is read at start; a change takes effect at the
// next start.
flokk::WrittenForm WrittenFormAtStart(const SettingsStore& settings);

// That form, with the program's and Qt's texts in it installed from here on.
flokk::WrittenForm InstallChosenTexts(QCoreApplication& app, const SettingsStore& settings);
