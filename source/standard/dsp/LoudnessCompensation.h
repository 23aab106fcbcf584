#pragma once

#include <cstdint>

namespace jovra
{

/** The loudness probe's test signal: a per-type linear congruential sequence, uniform in
    [-1, 1), through a one-pole lowpass and limited to +-0.35: soft, low-passed noise that is the
    same for a type every time, so equal settings always measure equal gains. */
class ProbeNoise
{
public:
    explicit ProbeNoise (int filterType) noexcept;

    double next() noexcept;

private:
    std::uint32_t seed;
    double lowpassed = 0.0;
};

/** Probe samples per measurement, and how many of them settle the filter before the levels are
    summed. */
inline constexpr int compensationProbeLength = 224;
inline constexpr int compensationSettleLength = 96;

/** The gain that levels a filter setting against its input: the probe noise runs through a
    private copy of the filter (its sections, its EQ drive and trim), and the gain moves the
    output 60 % of the way (in dB) back to the input level, held within 0.5..2 (+-6 dB). A
    disabled filter measures 1 without running the probe. Runs on the audio thread: the probe
    filter lives on the stack and nothing allocates. */
double measureCompensationGain (int type, bool enabled, double x, double qScale, double polesSquared,
                                double sampleRate) noexcept;

/** The setting of a filter's last measurement. The -1 values match no real setting, so the
    first block after a reset always measures. */
struct CompensationRecord
{
    int lastType = -1;
    bool lastEnabled = false;
    double lastFrequency = -1.0;
    double lastQ = -1.0;
    double lastPoles = -1.0;
};

/** Once per block: re-measures (and records the setting) when the type or the switch changed,
    the frequency control moved more than 0.01 from the recorded one, or the Q factor or the pole
    value more than 0.02; otherwise returns current. Drifts re-measure once they add up past a
    threshold. */
double updateCompensationGain (CompensationRecord& record, int type, bool enabled, double x, double qScale,
                               double polesSquared, double current, double sampleRate) noexcept;

} // namespace jovra
