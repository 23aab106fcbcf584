#include "BaselineRatioReporter.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstring>
#include <string>

// The processors' value-tree states need JUCE's message manager and singletons. Every case is
// also reported as a ratio to the JUCE baseline, which runs first unless a filter leaves it out.
int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    std::string format = "console";
    constexpr const char* formatFlag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp (argv[i], formatFlag, std::strlen (formatFlag)) == 0)
            format = argv[i] + std::strlen (formatFlag);

    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    if (format == "console" || format == "json")
    {
        jovra::bench::BaselineRatioReporter reporter (format);
        benchmark::RunSpecifiedBenchmarks (&reporter);
    }
    else
    {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
