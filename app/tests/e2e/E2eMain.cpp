// The end-to-end suite: the real window under a window manager, driven by real X input from a
// test thread while the window's thread runs as it does for a farmer.
// Usage: flokk_e2e [--gtest_filter=...]   (under X; see run-on-desktop)
//        flokk_e2e --annet-program         a plain window of another program

#include "BrowserStandIn.h"
#include "NorwegianQt.h"
#include "OnGui.h"
#include "ShotsFolder.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Saves the whole screen when a check fails, named after the scenario.
// GoogleTest holds its lock while it reports a result, so the name is taken when the test starts.
class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
    QString m_test;
    int m_shots = 0;

    void OnTestStart(const ::testing::TestInfo& test) override {
        m_test = QString::fromLatin1(test.name()).replace(u'/', u'_');
        m_shots = 0;
    }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed())
            return;
        const QString name = m_test + QStringLiteral("-%1").arg(++m_shots);
        const QString folder = ShotsFolder();
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        onGui([file] { QGuiApplication::primaryScreen()->grabWindow(0).save(file); });
        std::printf("Skjermbilde: %s\n", qPrintable(file));
    }
};

int otherProgram(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Annet program"));
    window.setGeometry(760, 560, 320, 200);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && QByteArray(argv[1]) == "--annet-program")
        return otherProgram(argc, argv);
    // The browser's stand-in before the real one, set before any thread starts.
    QTemporaryDir browserFolder;
    const BrowserStandIn browser(browserFolder.path());
    qputenv("FLOKK_E2E_OPENED", browser.log().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // scenarios close and open windows
    InstallNorwegianQtTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    int result = 1;
    std::thread tests([&result] {
        result = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
    tests.join();
    return result;
}
