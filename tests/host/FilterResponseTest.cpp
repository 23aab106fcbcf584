#include "DesignedResponse.h"
#include "HostedRender.h"

// Sine tones through each built bundle, measured once the filters have settled, against the
// designed response: the biquad of the type's cutoff and Q, the fractional cascade with its
// divisor, the drive that follows filter A's cutoff, the fixed output chain and the output gain.
// The level stays low enough (0.1 in, well under 0.1 at the saturation) for the chain to be linear.
namespace
{
namespace d = host::design;

enum class Routing
{
    alone,
    serial,
    parallel,
    morph
};

struct Section
{
    Routing routing;
    d::FilterType typeA;
    double polesA;
    d::FilterType typeB = d::highpass;
    double polesB = 0.5;
    double morph = 0;
};

struct ResponseCase
{
    const char* name;
    double frequency; // the frequency control
    Section section;
};

const std::vector<ResponseCase> responseCases {
    { "lowpass", 0.5, { Routing::alone, d::lowpass, 0.5 } },
    { "lowpass, four stages", 0.5, { Routing::alone, d::lowpass, 1.0 } },
    { "lowpass, 2.25 stages", 0.5, { Routing::alone, d::lowpass, 0.75 } },
    { "lowpass, pole blend 0.36", 0.5, { Routing::alone, d::lowpass, 0.3 } },
    { "lowpass, low cutoff", 0.25, { Routing::alone, d::lowpass, 0.5 } },
    { "highpass", 0.5, { Routing::alone, d::highpass, 0.5 } },
    { "highpass, four stages", 0.6, { Routing::alone, d::highpass, 1.0 } },
    { "bandpass", 0.5, { Routing::alone, d::bandpass, 0.5 } },
    { "notch", 0.5, { Routing::alone, d::notch, 0.5 } },
    // Two filters: the Garvo only (the standard's two-filter arrangements are not linear biquads).
    { "lowpass into highpass", 0.5, { Routing::serial, d::lowpass, 0.5, d::highpass, 0.5 } },
    { "lowpass beside highpass", 0.5, { Routing::parallel, d::lowpass, 0.5, d::highpass, 0.5 } },
    { "halfway from lowpass to highpass", 0.5, { Routing::morph, d::lowpass, 0.5, d::highpass, 0.75, 0.5 } },
};

constexpr double sampleRate = 44100;
constexpr double toneLevel = 0.1;
// The lowpass, notch and bandpass cutoffs at control 0.5 are among them.
const double toneFrequencies[] { 60, 150, 400, 631.5, 928.9, 2437.7, 5000, 9000, 15000 };

bool isGarvo (const host::Edition& e) { return juce::String (e.name) == "JovraGarvo2"; }
bool isStandard (const host::Edition& e) { return juce::String (e.name) == "Jovra2"; }

host::HostSettings settingsFor (const host::Edition& edition, const ResponseCase& c)
{
    const auto& s = c.section;
    // Filter A alone on one of the four digital types (the resonance control is its pole control).
    if (isStandard (edition))
        return { { "Filter Type A", host::choice (s.typeA, 16) }, { "Filter A Enabled", 1.0f },
                 { "Filter B Enabled", 0.0f }, { "Morph Enabled", 0.0f }, { "Resonance", (float) s.polesA },
                 { "Frequency", (float) c.frequency }, { "Input", 0.5f }, { "Output", 1.0f }, { "Mix", 1.0f } };
    if (! isGarvo (edition))
        return { { "Filter Type", host::choice (s.typeA, 4) }, { "Poles", (float) s.polesA },
                 { "Frequency", (float) c.frequency }, { "Input", 0.5f }, { "Output", 1.0f }, { "Mix", 1.0f } };

    const bool twoFilters = s.routing == Routing::serial || s.routing == Routing::parallel;
    return { { "Filter Type A", host::choice (s.typeA, 12) },
             { "Filter A Enabled", 1.0f },
             { "Poles A", (float) s.polesA },
             { "Filter Type B", host::choice (s.typeB, 12) },
             { "Filter B Enabled", twoFilters ? 1.0f : 0.0f },
             { "Poles B", (float) s.polesB },
             { "Routing Mode", s.routing == Routing::parallel ? 1.0f : 0.0f },
             { "Morph Enabled", s.routing == Routing::morph ? 1.0f : 0.0f },
             { "Morph", (float) s.morph },
             { "Frequency", (float) c.frequency },
             { "Input", 0.5f },
             { "Output", 1.0f },
             { "Mix", 1.0f } };
}

/** Input to output at a tone frequency, with input gain 1 and output gain 10. The standard
    edition levels its filter by the loudness gain its probe measures. */
d::Complex designedGain (const host::Edition& edition, const ResponseCase& c, double hz)
{
    const auto f = hz / sampleRate;
    const auto& s = c.section;
    const auto filter = [&] (d::FilterType type, double poles)
    {
        return d::cascade (d::designForControl (type, c.frequency, sampleRate), d::divisor (type, c.frequency), d::divides (type),
                           poles * poles, f);
    };

    d::Complex section;
    switch (s.routing)
    {
        case Routing::alone: section = filter (s.typeA, s.polesA); break;
        case Routing::serial: section = filter (s.typeA, s.polesA) * filter (s.typeB, s.polesB); break;
        case Routing::parallel: section = 0.5 * (filter (s.typeA, s.polesA) + filter (s.typeB, s.polesB)); break;
        case Routing::morph:
        {
            // One cascade: coefficients, divisor and poles squared all blended linearly.
            const auto m = s.morph;
            const auto coefficients = d::blend (d::designForControl (s.typeA, c.frequency, sampleRate),
                                                d::designForControl (s.typeB, c.frequency, sampleRate), m);
            const auto divisor = (1 - m) * d::divisor (s.typeA, c.frequency) + m * d::divisor (s.typeB, c.frequency);
            const auto poles = (1 - m) * s.polesA * s.polesA + m * s.polesB * s.polesB;
            section = d::cascade (coefficients, divisor, d::divides (s.typeA) || d::divides (s.typeB), poles, f);
            break;
        }
    }

    if (isStandard (edition))
        section *= d::loudnessCompensation (s.typeA, c.frequency, s.polesA * s.polesA, sampleRate);

    const auto drive = d::driveGain (d::cutoff (s.typeA, c.frequency, sampleRate));
    const auto wet = drive * section * d::outputChain (sampleRate, f) * 10.0;
    const auto poleBlend = std::min (4.0 * s.polesA * s.polesA, 1.0);
    return (1.0 - poleBlend) + poleBlend * wet;
}

class HostedResponse : public testing::TestWithParam<host::Edition>
{
};
} // namespace

TEST_P (HostedResponse, SettledTonesFollowTheDesignedFilter)
{
    const auto& edition = GetParam();
    const size_t length = (size_t) (0.5 * sampleRate), settled = length / 2;
    for (const auto& c : responseCases)
    {
        if (c.section.routing != Routing::alone && ! isGarvo (edition))
            continue;
        SCOPED_TRACE (c.name);
        auto instance = host::instantiate (edition, sampleRate, 512);
        ASSERT_NE (instance, nullptr);
        host::setNamed (*instance, settingsFor (edition, c));
        test_support::prepare (*instance, sampleRate, 512);

        double loudest = -1000;
        for (const auto hz : toneFrequencies)
            loudest = std::max (loudest, d::decibels (std::abs (designedGain (edition, c, hz))));

        for (const auto hz : toneFrequencies)
        {
            const auto out = test_support::render (*instance, host::sine (hz, toneLevel, sampleRate, length), 512);
            const auto designed = d::decibels (std::abs (designedGain (edition, c, hz)));
            for (const auto* channel : { &out.left, &out.right })
            {
                const auto measured = d::decibels (host::toneAmplitude (*channel, settled, hz, sampleRate) / toneLevel);
                // Far below the loudest tone only "far down" is asked: there the dither and the
                // saturation's faint harmonics are no longer negligible.
                if (designed > loudest - 60.0)
                    EXPECT_NEAR (measured, designed, 0.1) << hz << " Hz";
                else
                    EXPECT_LT (measured, loudest - 55.0) << hz << " Hz (designed " << designed << " dB)";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Bundles, HostedResponse,
                          testing::ValuesIn (host::editionsAmong ({ "JovraGarvo2", "Jovra2", "JovraVesk2" })),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
