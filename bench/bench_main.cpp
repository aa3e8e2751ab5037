#include "benchwindow.h"
#include "markdown_reporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The window the handler benchmarks share, closed while the application
// object still exists.
void ReleaseHandlerWindow();

// Prints the markdown table of medians; a missed target shows as MISSED in
// the table but does not fail the run: timings are reported, never asserted.
int main(int argc, char **argv)
{
    UseOffscreenUnlessChosen();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    MarkdownReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    ReleaseHandlerWindow();
    benchmark::Shutdown();
    return 0;
}
