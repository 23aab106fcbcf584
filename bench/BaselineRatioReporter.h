#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace jovra::bench
{

/** Name of the reference benchmark every other one is compared with (JuceIirBaselineBench.cpp). */
inline constexpr const char* baselineName = "JuceIirFourStagesStereo";

/** Adds "x_baseline" to every run reported after the JUCE baseline in the same process: its CPU
    time per block over the baseline's latest CPU time per block. Timings on a shared machine drift
    by tens of percent from minute to minute, so only a ratio taken in the same run means anything.
    Everything is then reported as the console or json format would; the library's own csv
    reporter is left as it is (it is deprecated and wants the same counters in every row). */
class BaselineRatioReporter final : public benchmark::BenchmarkReporter
{
public:
    explicit BaselineRatioReporter (const std::string& format)
    {
        if (format == "json")
            inner = std::make_unique<benchmark::JSONReporter>();
        else
            inner = std::make_unique<benchmark::ConsoleReporter>();
    }

    bool ReportContext (const Context& context) override
    {
        inner->SetOutputStream (&GetOutputStream());
        inner->SetErrorStream (&GetErrorStream());
        return inner->ReportContext (context);
    }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        auto withRatios = runs;
        for (auto& run : withRatios)
        {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;

            if (run.run_name.function_name == baselineName)
                baselineCpuTime = run.GetAdjustedCPUTime();

            if (baselineCpuTime > 0.0)
                run.counters["x_baseline"] = benchmark::Counter (run.GetAdjustedCPUTime() / baselineCpuTime);
        }
        inner->ReportRuns (withRatios);
    }

    void Finalize() override { inner->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner;
    double baselineCpuTime = 0.0;
};

} // namespace jovra::bench
