#pragma once

#include "allocation_counter.h"

#include <benchmark/benchmark.h>
#include <string>

// Runs `call` as the timed body and records the counters MarkdownReporter
// reads: the target median and the operator new calls per call.
template <typename Call>
void Measure(benchmark::State &state, double targetNs, double allocsAllowed, Call &&call)
{
    const std::uint64_t before = AllocationsSoFar();
    for (auto _ : state)
        call();
    const std::uint64_t made = AllocationsSoFar() - before;
    state.counters["allocs"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["target_ns"] = targetNs;
    state.counters["allocs_allowed"] = allocsAllowed;
}

// One heap block when the text outgrows the string's own buffer, none when
// it fits there.
inline double AllocationsNeededFor(const std::string &result)
{
    return result.size() > std::string().capacity() ? 1 : 0;
}

// Enough repetitions for a stable median on a busy two-core machine.
#define NUVELTA_BENCHMARK(function, name)                                                          \
    BENCHMARK(function)->Name(name)->Repetitions(15)->ReportAggregatesOnly(true)->MinTime(0.05)
