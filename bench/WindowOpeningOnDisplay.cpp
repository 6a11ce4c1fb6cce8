// The report, the season and an animal's history as the farmer meets them: the real window on a
// real X display under a window manager, a real click or key (xdotool), timed from the press
// reaching the program to the end of the new window's first paint. The archive holds 20
// weighings of a flock of 5,000 animals. The offscreen benchmarks leave out the window manager's
// map and the display; this one does not.
// Usage: app/tests/e2e/run-on-desktop build/bench/bench/bench_window_on_display [openings]

#include "OnGui.h"
#include "Person.h"
#include "ResultGenerator.h"
#include "WindowSession.h"

#include "NorwegianQt.h"

#include "farm/Farm.h"
#include "results/FinishFetch.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t Animals = 5'000;
constexpr int Weighings = 20;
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
            m_cpuStart = ThreadCpuMs();
        }
        if (m_started && type == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window()->objectName() == m_window)
            m_painted = true;
        const bool result = QApplication::notify(receiver, event);
        if (m_started && m_painted && (type == QEvent::Expose || type == QEvent::UpdateRequest) &&
            isTargetWindow(receiver)) {
            m_paintEnd = Clock::now();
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
    double pressToPaint = 0; // ms
    double sentToPaint = 0;  // from xdotool's start, its own start included
    double cpu = 0;          // the window's thread between the two
};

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

// One opening: armed, the input sent, waited for the paint, then closed with Escape.
bool Open(WindowSession& session, const QString& name, const std::function<void()>& input,
          Opening& opening) {
    onGui([&name] { App()->arm(name); });
    const Clock::time_point sent = Clock::now();
    input();
    if (!WaitDone(10000)) {
        onGui([] { App()->arm(QString()); });
        return false;
    }
    opening.pressToPaint = Ms(App()->painted() - App()->pressed());
    opening.sentToPaint = Ms(App()->painted() - sent);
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

// Qt's own formatting: the numbers with a point whatever the desktop's language.
void Print(const std::vector<Figures>& all) {
    QString table =
        QStringLiteral("\nKey or click to the window's first paint, real display (ms)\n");
    table += QString::asprintf("%-10s %5s %7s %7s %7s %7s %11s %12s\n", "window", "runs", "first",
                               "median", "min", "max", "cpu median", "from xdotool");
    for (const Figures& figures : all) {
        std::vector<double> times, cpu, sent;
        for (const Opening& opening : figures.openings) {
            times.push_back(opening.pressToPaint);
            cpu.push_back(opening.cpu);
            sent.push_back(opening.sentToPaint);
        }
        if (times.empty()) {
            table += QString::asprintf("%-10s no opening was painted (%d failed)\n", figures.name,
                                       figures.failed);
            continue;
        }
        table += QString::asprintf(
            "%-10s %5zu %7.1f %7.1f %7.1f %7.1f %11.1f %12.1f", figures.name, times.size(),
            times.front(), Median(times), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()), Median(cpu), Median(sent));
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
    std::vector<Figures> all{{"report", {}, 0}, {"season", {}, 0}, {"history", {}, 0}};
    QWidget* report = session.find<QWidget>("ButtonVisLesing");
    QWidget* season = session.find<QWidget>("ButtonSesong");
    auto* tag = session.find<QLineEdit>("EditOremerke");
    const auto click = [] { Person::xdotool({QStringLiteral("click"), QStringLiteral("1")}); };
    for (int run = 0; run < openings; ++run) {
        Opening opening;
        ReadingPage(session);
        PointAt(report);
        if (Open(session, QStringLiteral("ReportWindow"), click, opening))
            all[0].openings.push_back(opening);
        else
            ++all[0].failed;
        ReadingPage(session);
        PointAt(season);
        if (Open(session, QStringLiteral("SeasonWindow"), click, opening))
            all[1].openings.push_back(opening);
        else
            ++all[1].failed;
        ReadingPage(session);
        Person::click(tag);
        Person::keys(QStringLiteral("ctrl+a"));
        Person::type(QString::fromLatin1(HistoryTag));
        Person::waitUntil([tag] { return tag->text() == QLatin1String(HistoryTag); });
        if (Open(
                session, QStringLiteral("HistoryWindow"),
                [] { Person::keys(QStringLiteral("Return")); }, opening))
            all[2].openings.push_back(opening);
        else
            ++all[2].failed;
    }
    Print(all);
    session.closeByHand();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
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
