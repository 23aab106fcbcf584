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
    time per stereo sample over the baseline's (runs differ in block length, so a time per block
    would not compare; a run that reports no time per stereo sample gets no ratio). Timings on a shared machine drift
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

            const auto perSample = run.counters.find ("time_per_stereo_sample");
            if (perSample == run.counters.end())
                continue;

            if (run.run_name.function_name == baselineName)
                baselineTimePerSample = perSample->second.value;

            if (baselineTimePerSample > 0.0)
                run.counters["x_baseline"] = benchmark::Counter (perSample->second.value / baselineTimePerSample);
        }
        inner->ReportRuns (withRatios);
    }

    void Finalize() override { inner->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner;
    double baselineTimePerSample = 0.0;
};

} // namespace jovra::bench
