/*
 * Runs two parameterised tests for each edition selected in the suite at the end, feeding seeded
 * noise to a hosted instance and judging only what comes out. The first gives all parameters new
 * random values ahead of every block and compares the peak with a computed limit. The second
 * renders two stretches of noise with a state save between them, then replays both from the start
 * in a second instance loaded with that state. Seeds are fixed, so input and automation repeat
 * from run to run.
 */
#include "BadInputCases.h"
#include "HostedRender.h"

// Through each built bundle: every parameter automated every block stays finite and bounded, and a
// state saved mid-run brings back the same sound in a fresh instance.
namespace
{
constexpr double sampleRate = 44100;
constexpr int maximumBlock = 512;

test_support::StereoSignal noise (size_t length, float level, juce::int64 seed)
{
    // The same length, level and seed give the same signal, which the state test relies on.
    juce::Random random (seed);
    test_support::StereoSignal s (length);
    for (size_t i = 0; i < length; ++i)
    {
        // Maps a draw from 0 to 1 onto -level to +level: at level 0.5, a draw of 0.25 gives -0.25.
        // Left and right take alternate draws, so the channels differ.
        s.left[i] = level * (random.nextFloat() * 2.0f - 1.0f);
        s.right[i] = level * (random.nextFloat() * 2.0f - 1.0f);
    }
    return s;
}

// Moving settings for the state test: LFOs, two filters and smoothing where the edition has them.
host::HostSettings runningSettings (const host::Edition& e)
{
    if (juce::String (e.name) == "JovraGarvo2")
        return { { "Filter Type A", host::choice (0, 12) }, { "Filter Type B", host::choice (2, 12) },
                 { "Filter B Enabled", 1 },                { "Poles A", 0.8f },
                 { "Poles B", 0.6f },                      { "Frequency", 0.62f },
                 { "LFO A Depth", 0.6f },                  { "LFO A Speed", 0.5f },
                 { "LFO Link", 1 },                        { "Morph Enabled", 1 },
                 { "Morph", 0.3f },                        { "Morph LFO Depth", 0.4f },
                 { "Morph LFO Sync", 1 },                  { "Freq Smooth", 1 },
                 { "Mix", 0.85f },                         { "Output", 0.4f } };
    if (juce::String (e.name) == "Jovra2") // lowpass morphed toward an EQ shape, LFO and envelope on the cutoff
        return { { "Filter Type A", host::choice (0, 16) }, { "Filter Type B", host::choice (6, 16) },
                 { "Filter B Enabled", 1 },                 { "Resonance", 0.8f },
                 { "Frequency", 0.62f },                    { "LFO Depth", 0.6f },
                 { "LFO Speed", 0.5f },                     { "LFO Target", host::choice (2, 3) },
                 { "Morph Enabled", 1 },                    { "Morph", 0.3f },
                 { "Envelope Amount", 0.7f },               { "Freq Smooth", 1 },
                 { "Mix", 0.85f },                          { "Output", 0.4f } };
    // Used for any edition not matched above, which with the suite's list means JovraVesk2.
    return { { "Filter Type", host::choice (1, 4) }, { "Poles", 0.8f }, { "Frequency", 0.3f },
             { "Freq Smooth", 1 },                    { "Mix", 0.9f },  { "Output", 0.4f } };
}

class HostedRun : public testing::TestWithParam<host::Edition>
{
};
} // namespace

TEST_P (HostedRun, EveryParameterAutomatedEveryBlockStaysFiniteAndBounded)
{
    auto instance = host::instantiate (GetParam(), sampleRate, maximumBlock);
    ASSERT_NE (instance, nullptr);
    // Declared after the instance and so destroyed before it, which is why the play head is
    // detached at the end of the test.
    test_support::FixedTempoPlayHead tempo (128.0);
    instance->setPlayHead (&tempo);
    test_support::prepare (*instance, sampleRate, maximumBlock);

    const auto params = host::ownParameters (*instance);
    const auto bound = test_support::wetPeakBound (sampleRate);
    juce::Random random (77);
    // Changing sizes, down to a single sample, with none above the 512 that the instance was
    // prepared for. One cycle is 917 samples, so 600 blocks make 110040, about 2.5 seconds.
    const int blockSizes[] { 1, 7, 64, 512, 333 };
    float peak = 0;
    for (int block = 0; block < 600; ++block)
    {
        // Values are normalised, from 0 up to but not including 1.
        for (auto* p : params)
            p->setValue (random.nextFloat());
        const auto n = (size_t) blockSizes[block % 5];
        // The block number serves as the seed, so each block has different noise that can still be
        // reproduced.
        const auto out = test_support::render (*instance, noise (n, 1.0f, block), (int) n);
        const auto bad = test_support::firstNonFinite (out);
        // Checked before the peak is updated, because comparisons with NaN are false and std::max
        // could let one go unnoticed.
        ASSERT_TRUE (bad.empty()) << "block " << block << ": non-finite output at " << bad;
        peak = std::max (peak, test_support::peakOf (out));
    }
    EXPECT_LE (peak, bound);
    instance->setPlayHead (nullptr);
}

TEST_P (HostedRun, StateSavedMidRunRestoresTheSameSound)
{
    // 10240 samples each, about 0.23 seconds, with different seeds so that the second stretch
    // isn't a repeat of the first.
    const auto before = noise (20 * maximumBlock, 0.5f, 1);
    const auto after = noise (20 * maximumBlock, 0.5f, 2);

    auto original = host::instantiate (GetParam(), sampleRate, maximumBlock);
    ASSERT_NE (original, nullptr);
    host::setNamed (*original, runningSettings (GetParam()));
    test_support::prepare (*original, sampleRate, maximumBlock);
    const auto firstRun = test_support::render (*original, before, maximumBlock);
    juce::MemoryBlock state;
    // Taken after the first stretch has been rendered, so the state comes from an instance that is
    // already running.
    original->getStateInformation (state);
    const auto secondRun = test_support::render (*original, after, maximumBlock);

    auto restored = host::instantiate (GetParam(), sampleRate, maximumBlock);
    ASSERT_NE (restored, nullptr);
    // Loaded before prepare, just as the original got its settings before prepare, so both start
    // rendering from the same position.
    restored->setStateInformation (state.getData(), (int) state.getSize());
    test_support::prepare (*restored, sampleRate, maximumBlock);
    // The first stretch is replayed as well, so that filters, LFOs and smoothing have the same
    // history when the second begins.
    const auto replayFirst = test_support::render (*restored, before, maximumBlock);
    const auto replaySecond = test_support::render (*restored, after, maximumBlock);

    // Only the dither differs: its seeds are drawn afresh, and it stays below one float step.
    const auto expectSame = [] (const test_support::StereoSignal& a, const test_support::StereoSignal& b, const char* what)
    {
        ASSERT_EQ (a.size(), b.size());
        float worst = 0;
        size_t at = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (const auto d : { std::abs (a.left[i] - b.left[i]) / std::max (1.0f, std::abs (a.left[i])),
                                  std::abs (a.right[i] - b.right[i]) / std::max (1.0f, std::abs (a.right[i])) })
                if (d > worst)
                {
                    worst = d;
                    at = i;
                }
        EXPECT_LE (worst, 1e-6f) << what << ": largest difference at sample " << at;
    };
    expectSame (firstRun, replayFirst, "before the save");
    expectSame (secondRun, replaySecond, "after the save");
    // Two silent renders would match perfectly and prove nothing about the restored state.
    EXPECT_GT (test_support::peakOf (secondRun), 0.05f) << "the comparison needs sound";
}

// The edition's name becomes part of each test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P (Bundles, HostedRun,
                          testing::ValuesIn (host::editionsAmong ({ "JovraGarvo2", "Jovra2", "JovraVesk2" })),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
