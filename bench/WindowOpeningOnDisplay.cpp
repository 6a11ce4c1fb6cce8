// The report, the season and an animal's history as the farmer meets them: the real window on a
// real X display under a window manager, a real click or key (xdotool), timed from the press (its
// time on the X server) until the new window's pixels are on the screen (read back from the
// display on a connection of its own), beside a plain message box opened the same way in the
// same run: the floor no new window of the display opens under. The archive holds 20 weighings
// of a flock of 5,000 animals (fewer given: with one, what is left is nearly all the windows' own
// making). The offscreen benchmarks leave out the window manager's map and the display; this one
// does not.
// Usage: app/tests/e2e/run-on-desktop build/bench/bench/bench_window_on_display [openings]
//        [weighings]

#include "OnGui.h"
#include "Person.h"
#include "ResultGenerator.h"
#include "WindowSession.h"

#include "NorwegianQt.h"
#include "ScreenEye.h"

#include "farm/Farm.h"
#include "results/FinishFetch.h"

#include <QApplication>
#include <QInputEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Animals = 5'000;
int Weighings = 20;
const char* const HistoryTag = "123456700042";

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Ms(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Watches every event on the window's thread: the first press after arm() starts the clock, the
// end of the first expose or update of the named top-level that painted it stops it.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    void arm(const QString& window) {
        m_window = window;
        m_started = false;
        m_painted = false;
        m_done.store(false);
        m_armed = true;
    }
    bool done() const { return m_done.load(std::memory_order_acquire); }
    Clock::time_point pressed() const { return m_pressed; }
    // The press's time on the X server, in its milliseconds (the monotonic clock's on Linux).
    unsigned long pressedOnServer() const { return m_pressServerMs; }
    QWidget* target() const { return m_target; }
    QRect area() const { return m_area; } // read once done() holds
    Clock::time_point painted() const { return m_paintEnd; }
    double cpuMs() const { return m_cpuEnd - m_cpuStart; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!m_armed)
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        if (!m_started && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
                           type == QEvent::MouseButtonPress)) {
            m_started = true;
            m_pressed = Clock::now();
            m_pressServerMs = static_cast<QInputEvent*>(event)->timestamp();
            m_cpuStart = ThreadCpuMs();
        }
        if (m_started && type == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window()->objectName() == m_window)
            m_painted = true;
        const bool result = QApplication::notify(receiver, event);
        if (m_started && m_painted && (type == QEvent::Expose || type == QEvent::UpdateRequest) &&
            isTargetWindow(receiver)) {
            m_paintEnd = Clock::now();
            for (QWidget* widget : topLevelWidgets())
                if (widget->windowHandle() == receiver) {
                    m_target = widget;
                    // Its place in the screen's pixels, for the eye to look at at once.
                    const QRect logical = widget->windowHandle()->geometry();
                    const qreal ratio = widget->devicePixelRatioF();
                    m_area =
                        QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                              qRound(logical.width() * ratio), qRound(logical.height() * ratio));
                }
            m_cpuEnd = ThreadCpuMs();
            m_armed = false;
            m_done.store(true, std::memory_order_release);
        }
        return result;
    }

  private:
    bool isTargetWindow(QObject* receiver) const {
        for (QWidget* widget : topLevelWidgets())
            if (widget->objectName() == m_window && widget->windowHandle() == receiver)
                return true;
        return false;
    }

    QString m_window;
    bool m_armed = false;
    bool m_started = false;
    bool m_painted = false;
    std::atomic<bool> m_done{false};
    Clock::time_point m_pressed, m_paintEnd;
    unsigned long m_pressServerMs = 0;
    QWidget* m_target = nullptr;
    QRect m_area;
    double m_cpuStart = 0, m_cpuEnd = 0;
};

TimedApplication* App() {
    return static_cast<TimedApplication*>(qApp);
}

// A weighing of every animal on its day, a few read twice.
void WriteWeighing(const QString& file, int weighing) {
    std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
    char line[96];
    for (std::size_t i = 0; i < Animals; ++i) {
        const std::size_t number = 1 + (i * 7 + static_cast<std::size_t>(weighing)) % Animals;
        const int tenths = 200 + static_cast<int>((number * 37 + i) % 600) + weighing * 15;
        std::snprintf(line, sizeof line, "1234567%05zu;%03d,%d;%02d/%02d/2011;T;105;3;\r\n", number,
                      tenths / 10, tenths % 10, 1 + weighing % 28, 5 + weighing / 5);
        out << line;
    }
}

bool MakeArchive(WindowSession& session) {
    const std::filesystem::path data = session.dataFile(QString()).toStdString();
    flokk::bench::GenerateRegister(Animals).Lagre(data / "Sauer.Data");
    for (int weighing = 0; weighing < Weighings; ++weighing) {
        WriteWeighing(session.dataFile(QStringLiteral("Resultat.Txt")), weighing);
        flokk::FinishFetchRequest fetch;
        fetch.jobKind = flokk::JobKind::AutumnWeighing;
        fetch.dataFolder = data;
        fetch.farm = flokk::FarmOf("1234567890", "1234567", 2011, std::nullopt);
        fetch.uploadFolder = session.desktopFile(QString()).toStdString();
        const auto day = static_cast<unsigned>(weighing);
        fetch.now = {2011, 5 + day / 5, 1 + day % 28, 12, 0, 0, 0};
        if (!flokk::FinishFetch(fetch).resultFetched)
            return false;
    }
    session.writeSetting(QStringLiteral("Prod"), QStringLiteral("1234567890"));
    session.writeSetting(QStringLiteral("Dyh"), QStringLiteral("1234567"));
    session.setNow({2011, 10, 1, 12, 0, 0, 0});
    return true;
}

// Moves the pointer onto the widget and lets the hover settle, so that only the click is timed.
void PointAt(QWidget* widget) {
    const auto [window, point] = onGui([widget] {
        const QPointF logical = widget->mapTo(widget->window(), widget->rect().center());
        return std::pair{static_cast<unsigned long>(widget->window()->winId()),
                         (logical * widget->devicePixelRatioF()).toPoint()};
    });
    Person::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                     QStringLiteral("--window"), QString::number(window),
                     QString::number(point.x()), QString::number(point.y())});
    Person::pause(150);
}

// The reading page in front, where the three are opened from.
void ReadingPage(const WindowSession& session) {
    if (onGui([&session] { return session.find<QTabWidget>("Sidekontroll")->currentIndex(); }) != 0)
        session.showPage(0);
}

struct Opening {
    double keyToScreen = 0;  // ms, from the press on the X server to the pixels on the screen
    double keyToProgram = 0; // from the press on the X server to its event in the program
    double pressToPaint = 0; // from the press in the program to the end of the first paint
    double cpu = 0;          // the window's thread between the two
};

// Milliseconds of the monotonic clock as the X server counts them (32 bits).
std::uint32_t ServerMs(Clock::time_point at) {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
}
double SinceOnServer(Clock::time_point at, unsigned long serverMs) {
    return static_cast<double>(
        static_cast<std::int32_t>(ServerMs(at) - static_cast<std::uint32_t>(serverMs)));
}

struct Figures {
    const char* name;
    std::vector<Opening> openings;
    int failed = 0;
};

bool WaitDone(int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!App()->done() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return App()->done();
}

// One opening: armed, the input sent, waited for the paint, watched until its pixels are on the
// screen, then closed with Escape.
bool Open(WindowSession& session, ScreenEye& eye, const QString& name,
          const std::function<void()>& input, Opening& opening) {
    onGui([&name] { App()->arm(name); });
    // Sent from a thread of its own: xdotool's process ends well after its input has arrived,
    // and the eye must look from the paint on.
    std::thread sender(input);
    if (!WaitDone(10000)) {
        sender.join();
        onGui([] { App()->arm(QString()); });
        return false;
    }
    // At once, without waiting for the window's thread: the display may still be drawing.
    const QRect area = App()->area();
    eye.watch(area, 150, 2000);
    sender.join();
    // What the window painted, drawn again now that the timing is over.
    const QImage painted = onGui(
        [] { return App()->target()->grab().toImage().convertToFormat(QImage::Format_RGB32); });
    const std::optional<Clock::time_point> shown = eye.firstShowing(painted);
    if (!shown)
        return false;
    opening.keyToScreen = SinceOnServer(*shown, App()->pressedOnServer());
    opening.keyToProgram = SinceOnServer(App()->pressed(), App()->pressedOnServer());
    opening.pressToPaint = Ms(App()->painted() - App()->pressed());
    opening.cpu = App()->cpuMs();
    if (!windowInFront(name))
        return false;
    Person::keys(QStringLiteral("Escape"));
    TFormORV* main = session.window();
    const bool back = Person::waitUntil([main, &name] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return false;
        return main->isActiveWindow();
    });
    Person::pause(300); // quiet again
    return back;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Qt's own formatting: the numbers with a point whatever the desktop's language. The first row
// is the floor; each window's ratio is its median over the floor's.
void Print(const std::vector<Figures>& all) {
    QString table = QStringLiteral(
        "\nKey or click on the X server to the window's pixels on the screen, real display (ms)\n");
    table +=
        QString::asprintf("%-10s %5s %7s %7s %7s %7s %9s %8s %9s %9s\n", "window", "runs", "median",
                          "min", "max", "ratio", "to event", "to paint", "cpu", "paint/fl");
    double floor = 0, floorPaint = 0;
    for (const Figures& figures : all) {
        std::vector<double> screen, program, paint, cpu;
        for (const Opening& opening : figures.openings) {
            screen.push_back(opening.keyToScreen);
            program.push_back(opening.keyToProgram);
            paint.push_back(opening.pressToPaint);
            cpu.push_back(opening.cpu);
        }
        if (screen.empty()) {
            table += QString::asprintf("%-10s no opening reached the screen (%d failed)\n",
                                       figures.name, figures.failed);
            continue;
        }
        const double median = Median(screen);
        if (floor == 0) {
            floor = median;
            floorPaint = Median(paint) + Median(program);
        }
        table += QString::asprintf(
            "%-10s %5zu %7.1f %7.1f %7.1f %7.2f %9.1f %8.1f %9.1f %9.2f", figures.name,
            screen.size(), median, *std::min_element(screen.begin(), screen.end()),
            *std::max_element(screen.begin(), screen.end()), median / floor, Median(program),
            Median(paint), Median(cpu), (Median(paint) + Median(program)) / floorPaint);
        if (figures.failed)
            table += QString::asprintf("  (%d failed)", figures.failed);
        table += u'\n';
    }
    std::fputs(table.toUtf8().constData(), stdout);
}

int Run(int openings) {
    WindowSession session;
    if (!MakeArchive(session)) {
        std::fprintf(stderr, "the archive could not be made\n");
        return 1;
    }
    if (!session.open()) {
        std::fprintf(stderr, "the window never had the focus\n");
        return 1;
    }
    ScreenEye eye;
    if (!eye.opened()) {
        std::fprintf(stderr, "the display could not be read\n");
        return 1;
    }
    // The floor: a plain message box of Qt's over the window, opened by a key.
    onGui([&session] {
        auto* key = new QShortcut(QKeySequence(Qt::Key_F12), session.window());
        QObject::connect(key, &QShortcut::activated, session.window(), [&session] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("FlokkregORV"),
                            QStringLiteral("Ei melding."), QMessageBox::Ok, session.window());
            box.setObjectName(QStringLiteral("FloorMessageBox"));
            box.exec();
        });
    });
    std::vector<Figures> all{
        {"message", {}, 0}, {"report", {}, 0}, {"season", {}, 0}, {"history", {}, 0}};
    QWidget* report = session.find<QWidget>("ButtonVisLesing");
    QWidget* season = session.find<QWidget>("ButtonSesong");
    auto* tag = session.find<QLineEdit>("EditOremerke");
    const auto click = [] { Person::xdotool({QStringLiteral("click"), QStringLiteral("1")}); };
    const auto count = [&all](std::size_t figures, bool opened, const Opening& opening) {
        if (opened)
            all[figures].openings.push_back(opening);
        else
            ++all[figures].failed;
    };
    for (int run = 0; run < openings; ++run) {
        Opening opening;
        ReadingPage(session);
        PointAt(report); // the same pointer for the floor and the report
        count(0,
              Open(
                  session, eye, QStringLiteral("FloorMessageBox"),
                  [] { Person::keys(QStringLiteral("F12")); }, opening),
              opening);
        ReadingPage(session);
        PointAt(report);
        count(1, Open(session, eye, QStringLiteral("ReportWindow"), click, opening), opening);
        ReadingPage(session);
        PointAt(season);
        count(2, Open(session, eye, QStringLiteral("SeasonWindow"), click, opening), opening);
        ReadingPage(session);
        Person::click(tag);
        Person::keys(QStringLiteral("ctrl+a"));
        Person::type(QString::fromLatin1(HistoryTag));
        Person::waitUntil([tag] { return tag->text() == QLatin1String(HistoryTag); });
        count(3,
              Open(
                  session, eye, QStringLiteral("HistoryWindow"),
                  [] { Person::keys(QStringLiteral("Return")); }, opening),
              opening);
    }
    Print(all);
    session.closeByHand();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (argc > 2)
        Weighings = std::max(1, std::atoi(argv[2]));
    qputenv("QT_QPA_PLATFORM", "xcb");
    TimedApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallNorwegianQtTexts(app);
    int result = 1;
    std::thread runs([&result, openings] {
        result = Run(openings);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
    runs.join();
    return result;
}
