#pragma once

#include <QString>

class QWidget;

// The file-open dialog (Opneren). Tests set the next answer instead of showing it.
class FileDialog {
  public:
    struct Request {
        QString proposedName;
        QString startFolder;
    };

    static FileDialog* instance();

    // The full name of the chosen flock file, or empty when the user cancels.
    QString openFlockFile(QWidget* parent, const Request& request);

    void setNextFileName(const QString& fileName); // an empty name answers as a cancel
    const Request& lastRequest() const { return m_lastRequest; }

  private:
    bool m_canned = false;
    QString m_nextFileName;
    Request m_lastRequest;
};
