#pragma once

#include "JovraProcessor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace garvo_test
{

struct Stereo
{
    std::vector<float> left, right;
    size_t size() const { return left.size(); }
};

/** Deterministic noise in [-amplitude, amplitude], different on the two channels. */
inline Stereo noise (size_t length, int seed, float amplitude = 0.5f)
{
    juce::Random random (seed);
    Stereo s { std::vector<float> (length), std::vector<float> (length) };
    for (size_t i = 0; i < length; ++i)
    {
        s.left[i] = amplitude * (2.0f * random.nextFloat() - 1.0f);
        s.right[i] = amplitude * (2.0f * random.nextFloat() - 1.0f);
    }
    return s;
}

/** One Garvo processor driven in process. prepareToPlay draws the dither seeds from rand(), so
    the rig seeds rand() first: two rigs then dither alike and their outputs compare bit for bit. */
class Rig
{
public:
    explicit Rig (double sampleRate = 44100.0)
    {
        processor.setRateAndBufferSizeDetails (sampleRate, 512);
        reset();
    }

    void reset()
    {
        std::srand (7);
        processor.prepareToPlay (processor.getSampleRate(), 512);
    }

    /** A value in the parameter's own range: choice index, 0 or 1 for a switch, 0..1 for a float. */
    void set (const char* id, float value)
    {
        auto* param = processor.parameters.getParameter (id);
        ASSERT_NE (param, nullptr) << id;
        param->setValueNotifyingHost (param->convertTo0to1 (value));
    }

    /** The raw value the signal path reads (a float snapped to the parameter's step). */
    double raw (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }

    /** One block, in place on a copy of the input. */
    Stereo process (Stereo block)
    {
        float* channels[] = { block.left.data(), block.right.data() };
        juce::AudioBuffer<float> buffer (channels, 2, static_cast<int> (block.size()));
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return block;
    }

    /** The input cut into blocks of the given sizes (repeated until the input is used up). */
    Stereo render (const Stereo& input, const std::vector<size_t>& blockSizes)
    {
        Stereo out;
        for (size_t start = 0, k = 0; start < input.size(); ++k)
        {
            const auto n = std::min (blockSizes[k % blockSizes.size()], input.size() - start);
            const auto first = static_cast<std::ptrdiff_t> (start), last = static_cast<std::ptrdiff_t> (start + n);
            const auto block = process ({ { input.left.begin() + first, input.left.begin() + last },
                                          { input.right.begin() + first, input.right.begin() + last } });
            out.left.insert (out.left.end(), block.left.begin(), block.left.end());
            out.right.insert (out.right.end(), block.right.begin(), block.right.end());
            start += n;
        }
        return out;
    }

    const jovra::GarvoSignalPath& state() const { return processor.signalPathForTesting(); }

    jovra::JovraProcessor processor;
};

/** Bit-for-bit equality of two signal-path states. The state holds only doubles and two
    32-bit seeds (no padding), so a byte comparison is exact. */
inline bool sameState (const jovra::GarvoSignalPath& a, const jovra::GarvoSignalPath& b)
{
    static_assert (std::is_trivially_copyable_v<jovra::GarvoSignalPath>);
    // The members add up to the whole: no record of the state carries padding bytes.
    using jovra::GarvoFilter, jovra::GarvoSignalPath, jovra::OutputChain, jovra::OutputLowpass, jovra::RampPair;
    static_assert (sizeof (RampPair) == 2 * sizeof (double));
    static_assert (sizeof (OutputChain) == 2 * sizeof (OutputLowpass) + 2 * sizeof (double));
    static_assert (sizeof (GarvoFilter) == sizeof (jovra::BiquadStages) + 2 * sizeof (RampPair));
    static_assert (sizeof (GarvoSignalPath)
                   == 2 * sizeof (GarvoFilter) + sizeof (OutputChain) + 5 * sizeof (RampPair)
                          + 3 * sizeof (double) + 2 * sizeof (std::uint32_t)
                          + sizeof (GarvoSignalPath::RememberedDesignTerms));
    return std::memcmp (&a, &b, sizeof (a)) == 0;
}

inline bool sameBits (const Stereo& a, const Stereo& b)
{
    // An empty vector's data() may be null, which memcmp must not be given even for no bytes.
    return a.size() == b.size()
           && (a.size() == 0
               || (std::memcmp (a.left.data(), b.left.data(), a.size() * sizeof (float)) == 0
                   && std::memcmp (a.right.data(), b.right.data(), a.size() * sizeof (float)) == 0));
}

} // namespace garvo_test
