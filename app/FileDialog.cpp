#include "FileDialog.h"

#include "BringToFront.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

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
    QFileDialog dialog(parent, QString(), request.startFolder,
                       QCoreApplication::translate("FileDialog", "Datafil (*S.dat)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("FileDialog", "Sikkerhetskopi"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FileDialog", "Åpne"));
    dialog.selectFile(request.proposedName);
    return run(dialog);
}

QString FileDialog::savePdfFile(QWidget* parent, const QString& proposedPath) {
    m_lastRequest = {QFileInfo(proposedPath).fileName(), QFileInfo(proposedPath).path()};
    if (m_canned) {
        m_canned = false;
        return m_nextFileName;
    }
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialog", "Lagre som PDF"),
                       proposedPath, QCoreApplication::translate("FileDialog", "PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("FileDialog", "Lagre"));
    return run(dialog);
}

QString FileDialog::run(QFileDialog& dialog) {
    // Qt's own dialog cuts its size and date columns ("20,…KiB"): as wide as what they show,
    // the name taking the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
    }
    const int answer = dialog.exec();
    // Under Wine the window manager offers the keyboard back as the system's own dialog closes,
    // while the dialog is still the program's modal window: Wine hands it to the dialog's hidden
    // window, and the window manager keeps it until a click. A window shown again takes it.
    if (QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr)
        BringToFront(*owner);
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& fileName) {
    // A flag of its own, since an empty name is also an answer.
    m_canned = true;
    m_nextFileName = fileName;
}
