#pragma once

#include "ProcessorDriver.h"

#include <cmath>
#include <limits>
#include <string>

// Hostile input for a whole signal path: non-finite samples, denormals, full-scale squares, DC,
// extreme sample rates and block sizes. Whatever comes in, the output stays finite; from input
// within [-1, 1] it stays within the wet path's peak (below); and a burst of non-finite samples
// leaves no trace once the filters have had time to forget it.
namespace test_support
{

/** The loudest output that input within [-1, 1] can give at a sample rate. The saturation bounds
    the wet signal to +-0.8232, but the fixed lowpass after it (15.5 kHz, limited to 0.45 of the
    rate, Q 0.935) rings: a bounded input can come out larger by the sum of its impulse response's
    magnitudes, 1.32 at 384 kHz, 1.85 at 44.1 kHz and 2.33 at the limit. Times the largest output
    gain, 10; the dry shares blend towards input that is smaller still. */
inline float wetPeakBound (double sampleRate)
{
    const auto cutoff = sampleRate > 0 ? std::min (15500.0 / sampleRate, 0.45) : 0.45;
    const auto k = std::tan (juce::MathConstants<double>::pi * cutoff);
    const auto n = 1.0 / (k * k + k / 0.935 + 1.0);
    const auto b0 = k * k * n, b1 = 2.0 * b0, b2 = b0;
    const auto a1 = 2.0 * (k * k - 1.0) * n, a2 = (1.0 - k / 0.935 + k * k) * n;
    double z1 = 0, z2 = 0, sum = 0;
    for (int i = 0; i < 20000; ++i)
    {
        const auto x = i == 0 ? 1.0 : 0.0;
        const auto y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        sum += std::abs (y);
    }
    return (float) (10.0 * 0.8232 * sum * 1.0001);
}

enum class Source
{
    tones,         // 0.3 at 220 Hz plus 0.3 at 2.5 kHz (kept below Nyquist)
    noise,         // uniform full scale
    square,        // +-1 at 100 Hz
    quarterSquare, // +1 +1 -1 -1 ...
    nyquist,       // +1 -1 ...
    dcUp,
    dcDown,
    denormals,     // float denormals of both signs, down to the smallest
    silence,
    hugeNoise,     // finite, but near the float limit
};

enum class Burst
{
    none,
    nan,
    plusInf,
    minusInf,
    alternatingInf,
    nanLeftOnly,
    singleNan,
};

struct BadInputCase
{
    const char* name;
    double sampleRate;
    int blockSize;
    Source source;
    Burst burst = Burst::none;
    bool emptyBlocksBetween = false;
};

inline const std::vector<BadInputCase>& badInputCases()
{
    static const std::vector<BadInputCase> cases {
        { "NaN burst", 44100, 512, Source::tones, Burst::nan },
        { "+inf burst", 44100, 512, Source::tones, Burst::plusInf },
        { "-inf burst", 44100, 512, Source::tones, Burst::minusInf },
        { "alternating +-inf burst", 44100, 512, Source::tones, Burst::alternatingInf },
        { "NaN burst in the left channel only", 44100, 512, Source::tones, Burst::nanLeftOnly },
        { "a single NaN sample", 44100, 512, Source::tones, Burst::singleNan },
        { "NaN burst, blocks of 1", 44100, 1, Source::tones, Burst::nan },
        { "+inf burst at 8 kHz", 8000, 256, Source::tones, Burst::plusInf },
        { "NaN burst at 384 kHz", 384000, 4096, Source::tones, Burst::nan },
        { "float denormals", 44100, 512, Source::denormals },
        { "silence", 44100, 512, Source::silence },
        { "full-scale square 100 Hz", 44100, 512, Source::square },
        { "full-scale square at a quarter of the rate", 44100, 512, Source::quarterSquare },
        { "full-scale Nyquist alternation", 44100, 512, Source::nyquist },
        { "DC +1", 44100, 512, Source::dcUp },
        { "DC -1", 44100, 512, Source::dcDown },
        { "huge finite noise", 44100, 512, Source::hugeNoise },
        { "noise at 8 kHz", 8000, 512, Source::noise },
        { "noise at 11.025 kHz", 11025, 512, Source::noise },
        { "noise at 22.05 kHz", 22050, 512, Source::noise },
        { "noise at 44.1 kHz", 44100, 512, Source::noise },
        { "noise at 96 kHz", 96000, 512, Source::noise },
        { "noise at 192 kHz", 192000, 512, Source::noise },
        { "noise at 384 kHz", 384000, 512, Source::noise },
        { "square at 8 kHz", 8000, 64, Source::square },
        { "Nyquist alternation at 384 kHz", 384000, 512, Source::nyquist },
        { "sample rate 0", 0, 512, Source::tones },
        { "sample rate 0, full-scale noise", 0, 512, Source::noise },
        { "blocks of 1", 44100, 1, Source::noise },
        { "an empty block before every block", 44100, 64, Source::tones, Burst::none, true },
    };
    return cases;
}

/** Signal lengths and where the burst sits, in samples. */
struct CaseTiming
{
    size_t length, burstStart, burstLength, compareFrom;

    explicit CaseTiming (double sampleRate)
    {
        // At least 0.6 s: the DC remover's 33 ms time constant forgets a burst well within it.
        const auto rate = sampleRate > 0 ? sampleRate : 44100.0;
        length = (size_t) (0.6 * rate);
        burstStart = (size_t) (0.05 * rate);
        burstLength = 256;
        compareFrom = (size_t) (0.45 * rate);
    }
};

inline StereoSignal makeSource (Source source, double sampleRate, size_t length)
{
    const auto rate = sampleRate > 0 ? sampleRate : 44100.0;
    const auto twoPi = 2.0 * juce::MathConstants<double>::pi;
    juce::Random random (1234);
    StereoSignal s (length);
    for (size_t i = 0; i < length; ++i)
    {
        const auto t = (double) i / rate;
        float l = 0, r = 0;
        switch (source)
        {
            case Source::tones:
                l = (float) (0.3 * std::sin (twoPi * 220.0 * t) + 0.3 * std::sin (twoPi * std::min (2500.0, 0.3 * rate) * t));
                r = (float) (0.3 * std::sin (twoPi * 330.0 * t) + 0.3 * std::sin (twoPi * std::min (2000.0, 0.3 * rate) * t));
                break;
            case Source::noise:
                l = random.nextFloat() * 2.0f - 1.0f;
                r = random.nextFloat() * 2.0f - 1.0f;
                break;
            case Source::square: l = r = std::fmod (t * 100.0, 1.0) < 0.5 ? 1.0f : -1.0f; break;
            case Source::quarterSquare: l = r = (i / 2) % 2 == 0 ? 1.0f : -1.0f; break;
            case Source::nyquist: l = r = i % 2 == 0 ? 1.0f : -1.0f; break;
            case Source::dcUp: l = r = 1.0f; break;
            case Source::dcDown: l = r = -1.0f; break;
            case Source::denormals:
            {
                const auto tiny = std::numeric_limits<float>::denorm_min() * (float) (1 + random.nextInt (1 << 22));
                l = i % 2 == 0 ? tiny : -tiny;
                r = i % 3 == 0 ? std::numeric_limits<float>::denorm_min() : -tiny;
                break;
            }
            case Source::silence: break;
            case Source::hugeNoise:
                l = (random.nextFloat() * 2.0f - 1.0f) * 3.0e38f;
                r = (random.nextFloat() * 2.0f - 1.0f) * 3.0e38f;
                break;
        }
        s.left[i] = l;
        s.right[i] = r;
    }
    return s;
}

/** Overwrites the burst's samples with non-finite values. */
inline void addBurst (StereoSignal& s, Burst burst, const CaseTiming& timing)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();
    const auto length = burst == Burst::singleNan ? 1 : timing.burstLength;
    for (size_t i = timing.burstStart; i < timing.burstStart + length; ++i)
    {
        switch (burst)
        {
            case Burst::none: return;
            case Burst::nan:
            case Burst::singleNan: s.left[i] = s.right[i] = nan; break;
            case Burst::plusInf: s.left[i] = s.right[i] = inf; break;
            case Burst::minusInf: s.left[i] = s.right[i] = -inf; break;
            case Burst::alternatingInf: s.left[i] = s.right[i] = i % 2 == 0 ? inf : -inf; break;
            case Burst::nanLeftOnly: s.left[i] = nan; break;
        }
    }
}

inline bool withinUnitRange (const StereoSignal& s)
{
    for (size_t i = 0; i < s.size(); ++i)
        if (! (std::abs (s.left[i]) <= 1.0f && std::abs (s.right[i]) <= 1.0f))
            return false;
    return true;
}

inline double rmsFrom (const std::vector<float>& x, size_t from)
{
    double sum = 0;
    for (size_t i = from; i < x.size(); ++i)
        sum += (double) x[i] * x[i];
    return std::sqrt (sum / (double) std::max<size_t> (1, x.size() - from));
}

inline double rmsDifferenceFrom (const std::vector<float>& a, const std::vector<float>& b, size_t from)
{
    double sum = 0;
    for (size_t i = from; i < a.size(); ++i)
        sum += ((double) a[i] - b[i]) * ((double) a[i] - b[i]);
    return std::sqrt (sum / (double) std::max<size_t> (1, a.size() - from));
}

/** The first non-finite output sample, as "channel index", or an empty text. */
inline std::string firstNonFinite (const StereoSignal& s)
{
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (! std::isfinite (s.left[i]))
            return "left " + std::to_string (i);
        if (! std::isfinite (s.right[i]))
            return "right " + std::to_string (i);
    }
    return {};
}

inline float peakOf (const StereoSignal& s)
{
    float peak = 0;
    for (size_t i = 0; i < s.size(); ++i)
        peak = std::max ({ peak, std::abs (s.left[i]), std::abs (s.right[i]) });
    return peak;
}

/** Renders one case through a fresh processor of the given type. */
template <typename Processor>
StereoSignal renderCase (const BadInputCase& c, const Preset& preset, const StereoSignal& input)
{
    Processor processor;
    applySettings (processor, preset.settings);
    prepare (processor, c.sampleRate, std::max (1, c.blockSize));
    return render (processor, input, c.blockSize, c.emptyBlocksBetween);
}

/** Runs every case under every preset and checks finiteness, the bound and the recovery. */
template <typename Processor>
void checkBadInputCases (const std::vector<Preset>& presets)
{
    for (const auto& preset : presets)
        for (const auto& c : badInputCases())
        {
            SCOPED_TRACE (std::string (preset.name) + " / " + c.name);
            const CaseTiming timing (c.sampleRate);
            const auto clean = makeSource (c.source, c.sampleRate, timing.length);
            auto input = clean;
            addBurst (input, c.burst, timing);

            const auto output = renderCase<Processor> (c, preset, input);
            const auto bad = firstNonFinite (output);
            EXPECT_TRUE (bad.empty()) << "non-finite output at " << bad;
            if (withinUnitRange (input))
            {
                EXPECT_LE (peakOf (output), wetPeakBound (c.sampleRate));
            }
            if (c.burst == Burst::none)
                continue;

            // The burst's aftermath: the same as without it (bar the dither), and not silent.
            auto silenced = clean;
            for (size_t i = timing.burstStart; i < timing.burstStart + timing.burstLength; ++i)
                silenced.left[i] = silenced.right[i] = 0.0f;
            const auto reference = renderCase<Processor> (c, preset, silenced);
            struct Channel
            {
                const char* name;
                const std::vector<float>& out;
                const std::vector<float>& ref;
            };
            for (const auto& ch : { Channel { "left", output.left, reference.left },
                                    Channel { "right", output.right, reference.right } })
            {
                const auto level = rmsFrom (ch.ref, timing.compareFrom);
                EXPECT_GT (level, 1e-3) << ch.name << ": the reference is silent, the case proves nothing";
                EXPECT_LE (rmsDifferenceFrom (ch.out, ch.ref, timing.compareFrom), 1e-3 * level + 1e-6)
                    << ch.name << " has not recovered (reference level " << level << ")";
            }
        }
}

} // namespace test_support
