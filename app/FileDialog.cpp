#include "FileDialog.h"

#include <QFileDialog>

FileDialog* FileDialog::instance() {
    static FileDialog dialog;
    return &dialog;
}

QString FileDialog::openFlockFile(QWidget* parent, const Request& request) {
    m_lastRequest = request;
    if (m_canned) {
        m_canned = false;
        return m_nextFileName;
    }
    QFileDialog dialog(parent, QString(), request.startFolder, QStringLiteral("Datafil (*S.dat)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Sikkerhetskopi"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Åpne"));
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& fileName) {
    m_canned = true;
    m_nextFileName = fileName;
}
