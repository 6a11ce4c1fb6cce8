#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The file-open dialog (Opneren), and the dialog that saves a PDF. Tests set the next answer
// instead of showing either.
class FileDialog {
  public:
    struct Request {
        QString proposedName;
        QString startFolder;
    };

    static FileDialog* instance();

    // The full name of the chosen flock file, or empty when the user cancels.
    QString openFlockFile(QWidget* parent, const Request& request);

    // Where to save a PDF, starting at proposedPath; empty when the user cancels.
    QString savePdfFile(QWidget* parent, const QString& proposedPath);

    void setNextFileName(const QString& fileName); // an empty name answers as a cancel
    const Request& lastRequest() const { return m_lastRequest; }

  private:
    static QString run(QFileDialog& dialog);

    bool m_canned = false;
    QString m_nextFileName;
    Request m_lastRequest;
};
