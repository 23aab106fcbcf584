#include "EditionFixture.h"
#include "ReferenceOutput.h"

#include "dsp/FilterCoefficientDesign.h"

#include <gtest/gtest.h>

#include <cmath>

// The four digital types at the top of the frequency control. Their cutoff map has no upper
// limit, so below 44.1 kHz it passes half the sample rate; the design must stay stable there and
// a filter fed silence must stay silent. From 44.1 kHz up nothing reaches the design's limit, so
// the output there is what it always was.
namespace
{
using namespace test_support;

constexpr int digitalTypeCount = 4;
constexpr float topFrequencies[] = { 0.6f, 0.7f, 0.8f, 0.9f, 1.0f };

// What silence settles to: the input guard's replacement (below 5.1e-8) through the drive, which
// follows the unlimited cutoff (8.9 times at 8 kHz and frequency 1), the standard edition's
// loudness gain (up to 2) and the dither. A filter ringing from silence is millions of times louder.
constexpr double silenceFloor = 1.5e-6;

std::string caseName (double sampleRate, int type, float frequency)
{
    return "type " + std::to_string (type) + ", frequency " + juce::String (frequency, 1).toStdString() + ", "
           + std::to_string ((int) sampleRate) + " Hz";
}

TEST (DigitalTopFrequency, SilenceStaysSilentAtLowRates)
{
    for (const double sampleRate : { 8000.0, 16000.0, 22050.0, 32000.0 })
        for (int type = 0; type < digitalTypeCount; ++type)
            for (const float frequency : topFrequencies)
            {
                edition_fixture::Processor processor;
                applySettings (processor, { { edition_fixture::firstFilterType, (float) type },
                                            { "frequency", frequency } });
                prepare (processor, sampleRate, 512);
                const auto length = (size_t) (2.0 * sampleRate);
                const auto out = render (processor, StereoSignal (length), 512);

                double sum = 0.0;
                bool finite = true;
                const auto tailStart = length - (size_t) (0.5 * sampleRate);
                for (size_t i = tailStart; i < length; ++i)
                {
                    finite = finite && std::isfinite (out.left[i]) && std::isfinite (out.right[i]);
                    sum += (double) out.left[i] * out.left[i] + (double) out.right[i] * out.right[i];
                }
                const double rms = std::sqrt (sum / (2.0 * (double) (length - tailStart)));
                EXPECT_TRUE (finite) << caseName (sampleRate, type, frequency);
                EXPECT_LT (rms, silenceFloor) << caseName (sampleRate, type, frequency);
            }
}

// Poles of 1 + a1 z^-1 + a2 z^-2 lie inside the unit circle exactly when |a2| < 1 and |a1| < 1 + a2.
TEST (DigitalTopFrequency, DesignsAreStableAtEveryRate)
{
    for (const double sampleRate : { 8000.0, 11025.0, 16000.0, 22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0,
                                     192000.0, 384000.0 })
        for (int type = 0; type < digitalTypeCount; ++type)
            for (int step = 0; step <= 100; ++step)
            {
                const double x = step / 100.0;
                const auto c = jovra::designDigitalBiquad (type, jovra::digitalCutoff (type, x, sampleRate),
                                                           jovra::digitalQ (type));
                const auto where = caseName (sampleRate, type, (float) x);
                EXPECT_LT (std::abs (c.a2), 1.0) << where;
                EXPECT_LT (std::abs (c.a1), 1.0 + c.a2) << where;
            }
}

class DigitalTopFrequencyAtFullRates : public testing::TestWithParam<ReferenceRow>
{
};

// Noise, then the quiet tail, through the first filter held at each top frequency.
TEST_P (DigitalTopFrequencyAtFullRates, KeepsTheRecordedOutput)
{
    const auto still = [] (double, const ReferenceRow&) { return Settings(); };
    checkReferenceRow<edition_fixture::Processor> (
        (std::string (edition_fixture::variantId) + "-digital-top.txt").c_str(), GetParam(), still, 19);
}

std::vector<ReferenceRow> fullRateRows()
{
    std::vector<ReferenceRow> rows;
    for (const double sampleRate : { 44100.0, 48000.0 })
        for (int type = 0; type < digitalTypeCount; ++type)
            for (const float frequency : topFrequencies)
            {
                ReferenceRow row;
                row.name = caseName (sampleRate, type, frequency);
                row.sampleRate = sampleRate;
                row.settings = { { edition_fixture::firstFilterType, (float) type }, { "frequency", frequency } };
                rows.push_back (row);
            }
    return rows;
}

INSTANTIATE_TEST_SUITE_P (Table, DigitalTopFrequencyAtFullRates, testing::ValuesIn (fullRateRows()),
                          referenceRowTestName);
} // namespace
