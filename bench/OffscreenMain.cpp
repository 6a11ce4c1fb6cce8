// The main of the window benchmarks: the windows made on Qt's offscreen platform, no display;
// its screen 800 pixels wide unless QT_QPA_PLATFORM names another
// ("offscreen:configfile=app/tests/offscreen-1920.json").
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
