#pragma once

#include <QDir>
#include <QString>

// Where the suite keeps its pictures: FLOKK_E2E_SHOTS, else the build's own folder, never the
// folder it was started from (which may be the source tree).
inline QString ShotsFolder() {
    const QString folder = qEnvironmentVariableIsEmpty("FLOKK_E2E_SHOTS")
                               ? QStringLiteral(FLOKK_E2E_BUILD_SHOTS)
                               : qEnvironmentVariable("FLOKK_E2E_SHOTS");
    QDir().mkpath(folder);
    return folder;
}
