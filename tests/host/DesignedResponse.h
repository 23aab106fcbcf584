#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

// The response the filter section is designed to have, worked out from the published figures
// (cutoff maps, Q values, divisors, bilinear biquads, the fractional cascade, the fixed output
// chain), so that rendered audio can be held against it.
namespace host::design
{

using Complex = std::complex<double>;
inline constexpr double pi = 3.141592653589793;

enum FilterType
{
    lowpass,
    highpass,
    bandpass,
    notch
};

struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

inline Biquad blend (const Biquad& a, const Biquad& b, double m)
{
    const auto mix = [m] (double x, double y) { return (1 - m) * x + m * y; };
    return { mix (a.b0, b.b0), mix (a.b1, b.b1), mix (a.b2, b.b2), mix (a.a1, b.a1), mix (a.a2, b.a2) };
}

/** Normalised cutoff (cycles per sample) of a type at frequency control x. */
inline double cutoff (FilterType type, double x, double fs)
{
    switch (type)
    {
        case lowpass: return std::pow (x, 3.0) * 18930.0 / fs + 0.00162;
        case highpass: return std::pow (x, 4.0) * 9500.0 / fs + 0.00076;
        case bandpass: return std::pow (x, 4.0) * 14300.0 / fs + 0.00079;
        case notch: return std::pow (x, 3.0) * 4700.0 / fs + 0.0009963;
    }
    return 0;
}

inline double quality (FilterType type)
{
    const double q[] { 0.7071, 1.0, 0.314, 0.618 };
    return q[type];
}

inline double divisor (FilterType type, double x)
{
    switch (type)
    {
        case lowpass: return 1.212 - (1 - x) * 0.496;
        case highpass: return 1.0;
        case bandpass: return 1.0 - (1 - x) * 0.304;
        case notch: return 0.91 - (1 - x) * 0.15;
    }
    return 1;
}

inline bool divides (FilterType type) { return type != highpass; }

inline Biquad design (FilterType type, double f, double q)
{
    const auto k = std::tan (pi * f);
    const auto kq = k / q;
    const auto n = 1.0 / (kq + 1.0 + k * k);
    Biquad c;
    c.a1 = 2.0 * (k * k - 1.0) * n;
    c.a2 = (1.0 - kq + k * k) * n;
    switch (type)
    {
        case lowpass: c.b0 = k * k * n; c.b1 = 2 * c.b0; c.b2 = c.b0; break;
        case highpass: c.b0 = n; c.b1 = -2 * n; c.b2 = n; break;
        case bandpass: c.b0 = kq * n; c.b1 = 0; c.b2 = -c.b0; break;
        case notch: c.b0 = (k * k + 1) * n; c.b1 = 2 * (k * k - 1) * n; c.b2 = c.b0; break;
    }
    return c;
}

/** The type's biquad at frequency control x. */
inline Biquad designForControl (FilterType type, double x, double fs)
{
    return design (type, cutoff (type, x, fs), quality (type));
}

/** H(e^{j 2 pi f}) at a normalised frequency f. */
inline Complex at (const Biquad& c, double f)
{
    const auto z1 = std::polar (1.0, -2.0 * pi * f);
    const auto z2 = z1 * z1;
    return (c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2);
}

/** One to four stages, the last one blended with the one before by 4 * polesSquared, the signal
    divided before each stage and once after the last when the divisor applies. */
inline Complex cascade (const Biquad& c, double gainDivisor, bool applyDivisor, double polesSquared, double f)
{
    const auto h = at (c, f);
    const auto d = applyDivisor ? gainDivisor : 1.0;
    const auto s = 4.0 * polesSquared;
    Complex x = h / d;
    for (int k = 2; k <= 4; ++k)
    {
        const auto weight = std::clamp (s - (k - 1), 0.0, 1.0);
        if (weight > 0)
            x = weight * h * (x / d) + (1 - weight) * x;
    }
    return x / d;
}

/** DC remover, the two fixed 15.5 kHz lowpasses (limited to 0.45), in their linear range. */
inline Complex outputChain (double fs, double f)
{
    const auto r = 0.00069 / (fs * 2.2675736961451248e-05);
    const auto z1 = std::polar (1.0, -2.0 * pi * f);
    const auto dc = (1 - r) * (1.0 - z1) / (1.0 - (1 - r) * z1);
    const auto lp = at (design (lowpass, std::min (15500.0 / fs, 0.45), 0.935), f);
    return dc * lp * lp;
}

/** The standard edition's loudness compensation of a digital filter, worked through in time: its
    probe noise (a linear congruential sequence seeded by the type, a one-pole lowpass, held
    within +-0.35) through the designed cascade with its clamps; after 96 samples to settle, the
    next 128 are summed, and the gain moves the output 60 % of the way (in dB) back to the input
    level, within 0.5 .. 2. */
inline double loudnessCompensation (FilterType type, double x, double polesSquared, double fs)
{
    const auto c = designForControl (type, x, fs);
    const auto d = divides (type) ? divisor (type, x) : 1.0;
    const auto s = 4.0 * polesSquared;
    double z1[4] {}, z2[4] {};
    const auto stage = [&] (int k, double in)
    {
        const auto y = std::clamp (c.b0 * in + z1[k], -1.0, 1.0);
        z1[k] = c.b1 * in - c.a1 * y + z2[k];
        z2[k] = c.b2 * in - c.a2 * y;
        return y;
    };

    auto seed = 0x9E3779B9u + static_cast<std::uint32_t> (type) * 0x85EBCA6Bu;
    double lowpassed = 0, sumIn = 0, sumOut = 0;
    for (int i = 0; i < 224; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        const auto u = static_cast<double> (seed >> 1) / 1073741824.0 - 1.0;
        lowpassed = 0.06 * u + 0.94 * lowpassed;
        const auto w = std::clamp (0.16 * u + 0.34 * lowpassed, -0.35, 0.35);

        auto y = stage (0, w / d);
        for (int k = 1; k < 4; ++k)
            if (const auto weight = std::clamp (s - k, 0.0, 1.0); weight > 0)
                y = weight * stage (k, y / d) + (1 - weight) * y;
        y /= d;

        if (i >= 96)
        {
            sumIn += w * w;
            sumOut += y * y;
        }
    }
    return std::clamp (std::pow (std::sqrt ((sumIn + 1e-12) / (sumOut + 1e-12)), 0.6), 0.5, 2.0);
}

inline double driveGain (double normalisedCutoff) { return normalisedCutoff * 3.712 + 0.1; }

inline double decibels (double gain) { return 20.0 * std::log10 (std::max (gain, 1e-30)); }

} // namespace host::design
