// Started by process_bench: shows either the program's main window, as the program starts it,
// or a bare window of the same size, and reports when its first frame has been painted.
//   startup_probe program|bare|text
// where "text" is a bare window with one line of text in it, which needs the system's fonts.
// KESTRINE_BENCH_T0 holds the CLOCK_MONOTONIC time, in nanoseconds, at which the harness
// started this process; the probe prints the nanoseconds from then to its first frame.
#include "DieRollMain.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Once the window's first paint event has been handled, the frame is on the screen: the
// zero timer runs right after the event that painted it.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(long long start) : start_(start) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", monotonicNanoseconds() - start_);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    long long start_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const char* t0 = std::getenv("KESTRINE_BENCH_T0");
    const long long start = t0 ? std::atoll(t0) : monotonicNanoseconds();
    const std::string mode = argc > 1 ? argv[1] : "bare";

    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    std::unique_ptr<QWidget> window;
    if (mode == "program") {
        window = std::make_unique<kestrine::DieRollMain>();
    } else {
        window = std::make_unique<QWidget>();
        window->resize(553, 235);
        if (mode == "text") {
            (new QLabel(QStringLiteral("1"), window.get()))->move(30, 30);
        }
    }
    FirstFrame firstFrame(start);
    window->installEventFilter(&firstFrame);
    window->show();
    return QApplication::exec();
}
