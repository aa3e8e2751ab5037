#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

// Prints one markdown row per benchmark once all have run: the median time,
// the target, and the operator new calls per call against what the result
// needs. Benchmarks give their target and allowance as counters:
//   target_ns       the median must not exceed it
//   allocs          operator new calls per call, as measured
//   allocs_allowed  at most this many; negative when only reported
class MarkdownReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    bool allTargetsMet() const { return allMet_; }

private:
    std::vector<std::string> rows_;
    bool allMet_ = true;
};
