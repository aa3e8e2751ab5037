#include "markdown_reporter.h"

#include <cstdio>
#include <iostream>

namespace {

double CounterOr(const benchmark::BenchmarkReporter::Run &run, const char *name, double fallback)
{
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? fallback : found->second.value;
}

std::string Duration(double ns)
{
    char text[32];
    if (ns < 1000)
        std::snprintf(text, sizeof text, "%.0f ns", ns);
    else
        std::snprintf(text, sizeof text, "%.1f µs", ns / 1000);
    return text;
}

double Nanoseconds(const benchmark::BenchmarkReporter::Run &run)
{
    const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
    return run.GetAdjustedRealTime() / perSecond * 1e9;
}

} // namespace

void MarkdownReporter::ReportRuns(const std::vector<Run> &runs)
{
    // With repetitions the group ends with its aggregates; without, the one
    // run stands for itself.
    const Run *chosen = nullptr;
    for (const Run &run : runs) {
        if (run.error_occurred) {
            rows_.push_back("| " + run.run_name.function_name + " | failed: " + run.error_message +
                            " | | |");
            allMet_ = false;
            return;
        }
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            chosen = &run;
    }
    if (!chosen && runs.size() == 1)
        chosen = &runs.front();
    if (!chosen)
        return;

    const double ns = Nanoseconds(*chosen);
    const double targetNs = CounterOr(*chosen, "target_ns", 0);
    const double allocs = CounterOr(*chosen, "allocs", 0);
    const double allowed = CounterOr(*chosen, "allocs_allowed", -1);
    const bool fastEnough = targetNs <= 0 || ns <= targetNs;
    const bool allocationsOk = allowed < 0 || allocs <= allowed + 1e-9;
    allMet_ = allMet_ && fastEnough && allocationsOk;

    char allocText[64];
    if (allowed < 0)
        std::snprintf(allocText, sizeof allocText, "%.1f", allocs);
    else
        std::snprintf(allocText, sizeof allocText, "%.2f (result needs %.0f)", allocs, allowed);
    rows_.push_back("| " + chosen->run_name.function_name + " | " + Duration(ns) + " | ≤ " +
                    Duration(targetNs) + " | " + allocText + ", " +
                    (fastEnough && allocationsOk ? "ok" : "MISSED") + " |");
}

void MarkdownReporter::Finalize()
{
    std::ostream &out = GetOutputStream();
    out << "| operation | median | target | allocations/ok |\n|---|---|---|---|\n";
    for (const std::string &row : rows_)
        out << row << '\n';
    out.flush();
}
