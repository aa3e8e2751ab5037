#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the program
// right after its first window has been painted for the first time and
// prints the time since launch and the peak resident memory:
//   startup_ms=<ms> peak_rss_kb=<KiB>
// The program itself is measured as it ships, with nothing built into it.
// The launcher passes the wall-clock time at which it started the process in
// STARTUP_LAUNCHED_AT (seconds, as bash's $EPOCHREALTIME gives it), so that
// loading the libraries counts too; without it the time is taken from the
// kernel's record of the process start, to 10 ms.

namespace {

double SecondsNow(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double LaunchedAt()
{
    if (const char *launched = std::getenv("STARTUP_LAUNCHED_AT"))
        return std::strtod(launched, nullptr);
    // Field 22 of /proc/self/stat: clock ticks from boot to the process start.
    double startTicks = 0;
    if (std::FILE *stat = std::fopen("/proc/self/stat", "r")) {
        char buffer[1024] = {};
        const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
        std::fclose(stat);
        const std::string line(buffer, length);
        std::size_t position = line.rfind(')'); // the command name may hold blanks
        for (int field = 2; field < 22 && position != std::string::npos; ++field)
            position = line.find(' ', position + 1);
        if (position != std::string::npos)
            startTicks = std::strtod(line.c_str() + position + 1, nullptr);
    }
    return SecondsNow(CLOCK_REALTIME) - SecondsNow(CLOCK_BOOTTIME) +
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class FirstFrameProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (seen_ || event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !static_cast<QWidget *>(watched)->isWindow())
            return false;
        seen_ = true;
        // The window's children are painted and the frame handed to the
        // platform in the same pass; the queued call runs after it.
        QTimer::singleShot(0, qApp, [] {
            const double elapsedMs = (SecondsNow(CLOCK_REALTIME) - LaunchedAt()) * 1000;
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("startup_ms=%.2f peak_rss_kb=%ld\n", elapsedMs, usage.ru_maxrss);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    bool seen_ = false;
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
