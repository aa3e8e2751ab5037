#include <QApplication>
#include <QBackingStore>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the program
// after its first frame and prints the time since launch and the peak
// resident memory at two moments: when the first frame was handed to the
// platform (the window's painted pixels go to the screen), and when the
// event loop next ran, after whatever the program did in the same pass
// behind that frame (a window building the pages its first frame does not
// show):
//   startup_ms=<ms> peak_rss_kb=<KiB> ready_ms=<ms> ready_rss_kb=<KiB>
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

// Qt has set the program's locale from the environment by the time these
// numbers are read and written, and a Turkish one writes a decimal comma:
// both go in the C locale's form, as bash's $EPOCHREALTIME and the bench
// script have them.
double NumberIn(const char *text)
{
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

std::string Hundredths(double value)
{
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, end.ptr);
}

double LaunchedAt()
{
    if (const char *launched = std::getenv("STARTUP_LAUNCHED_AT"))
        return NumberIn(launched);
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
            startTicks = NumberIn(line.c_str() + position + 1);
    }
    return SecondsNow(CLOCK_REALTIME) - SecondsNow(CLOCK_BOOTTIME) +
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Moment {
    double ms;
    long peakRssKb;
};

Moment Now()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {(SecondsNow(CLOCK_REALTIME) - LaunchedAt()) * 1000, usage.ru_maxrss};
}

bool frameSeen = false;

void FirstFrameFlushed()
{
    if (frameSeen || qApp == nullptr)
        return;
    frameSeen = true;
    const Moment frame = Now();
    QTimer::singleShot(0, qApp, [frame] {
        const Moment ready = Now();
        std::printf("startup_ms=%s peak_rss_kb=%ld ready_ms=%s ready_rss_kb=%ld\n",
                    Hundredths(frame.ms).c_str(), frame.peakRssKb, Hundredths(ready.ms).c_str(),
                    ready.peakRssKb);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace

// Qt Widgets hands every painted frame to the platform through this call,
// which the program takes from Qt Gui's library: preloaded, this one comes
// first and passes the frame on.
void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto qtFlush = reinterpret_cast<Flush>(
        dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
    FirstFrameFlushed();
}
