#pragma once

#include "JovraProcessor.h"
#include "ProcessorDriver.h"
#include "dsp/StandardFilterStages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace standard_test
{

using test_support::Settings;
using test_support::StereoSignal;

/** Deterministic noise in [-amplitude, amplitude], different on the two channels. */
inline StereoSignal noise (size_t length, int seed, float amplitude = 0.5f)
{
    juce::Random random (seed);
    StereoSignal s (length);
    for (size_t i = 0; i < length; ++i)
    {
        s.left[i] = amplitude * (2.0f * random.nextFloat() - 1.0f);
        s.right[i] = amplitude * (2.0f * random.nextFloat() - 1.0f);
    }
    return s;
}

/** A one-sample stereo block. */
inline StereoSignal sample (float left, float right)
{
    StereoSignal s (1);
    s.left[0] = left;
    s.right[0] = right;
    return s;
}

/** A standard processor driven in process, prepared at the rate given. prepareToPlay draws the
    dither seeds from rand(), so the rig seeds rand() first: two rigs then dither alike and their
    outputs compare bit for bit. */
class Rig
{
public:
    explicit Rig (const Settings& settings = {}, double sampleRate = 44100.0)
    {
        set (settings);
        prepareAt (sampleRate);
    }

    void prepareAt (double sampleRate)
    {
        std::srand (7);
        test_support::prepare (processor, sampleRate, 512);
    }

    void set (const Settings& settings) { test_support::applySettings (processor, settings); }

    /** The raw value the signal path reads (a float snapped to the parameter's step). */
    double raw (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }

    /** One block, in place on a copy of the input. */
    StereoSignal process (StereoSignal block)
    {
        float* channels[] = { block.left.data(), block.right.data() };
        juce::AudioBuffer<float> buffer (channels, 2, static_cast<int> (block.size()));
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return block;
    }

    StereoSignal render (const StereoSignal& input, int blockSize) { return test_support::render (processor, input, blockSize); }

    const jovra::StandardSignalPath& state() const { return processor.signalPathForTesting(); }

    jovra::JovraProcessor processor;
};

inline bool sameBits (const StereoSignal& a, const StereoSignal& b)
{
    // An empty vector's data() may be null, which memcmp must not be given even for no bytes.
    return a.size() == b.size()
           && (a.size() == 0
               || (std::memcmp (a.left.data(), b.left.data(), a.size() * sizeof (float)) == 0
                   && std::memcmp (a.right.data(), b.right.data(), a.size() * sizeof (float)) == 0));
}

/** One filter's sections, for running the filter functions outside a processor. */
struct OwnedFilter : jovra::FilterSections
{
    explicit OwnedFilter (double sampleRate = 0.0)
    {
        if (sampleRate > 0.0)
            for (auto& a : analog)
                a.prepare (sampleRate);
    }

    jovra::FilterSections& records() { return *this; }
};

} // namespace standard_test

namespace standard_test
{

/** The path's six analog drive stages in a fixed order: filter A left, right; filter B left,
    right; the coefficient morph's left, right. */
template <typename Path>
auto analogStagesOf (Path& s)
{
    return std::array { &s.filterA.sections.analog[0], &s.filterA.sections.analog[1], &s.filterB.sections.analog[0],
                        &s.filterB.sections.analog[1], &s.morphDrive[0],         &s.morphDrive[1] };
}

/** Every field of a signal-path state as a number, in member order, so two states compare
    exactly without depending on padding bytes. */
inline std::vector<double> stateValues (const jovra::StandardSignalPath& s)
{
    std::vector<double> v;
    const auto add = [&v] (std::initializer_list<double> values) { v.insert (v.end(), values); };
    const auto addSet = [&] (const jovra::BiquadCoefficients& c) { add ({ c.b0, c.b1, c.b2, c.a1, c.a2 }); };
    const auto addStage = [&] (const jovra::BiquadStage& st)
    {
        add ({ st.cutoff, st.q });
        addSet (st.working);
        addSet (st.previous);
        addSet (st.target);
        add ({ st.zL1, st.zL2, st.zR1, st.zR2 });
    };
    const auto addLowpass = [&] (const jovra::OutputLowpass& lp)
    {
        add ({ lp.cutoff, lp.q });
        addSet (lp.coefficients);
        add ({ lp.zL1, lp.zL2, lp.zR1, lp.zR2 });
    };
    const auto addRecord = [&] (const jovra::CompensationRecord& r)
    { add ({ double (r.lastType), double (r.lastEnabled), r.lastFrequency, r.lastQ, r.lastPoles }); };

    for (const auto& st : s.filterA.sections.stages)
        addStage (st);
    for (const auto& st : s.filterB.sections.stages)
        addStage (st);
    addLowpass (s.output.lowpass1);
    addLowpass (s.output.lowpass2);
    const auto addRamp = [&] (const jovra::RampPair& r) { add ({ r.previous, r.current }); };
    add ({ s.output.dcStateL, s.output.dcStateR });
    for (const auto* r : { &s.inputGain, &s.outputGain, &s.mix })
        addRamp (*r);
    for (const auto* f : { &s.filterA, &s.filterB })
        for (const auto* r : { &f->polesSquared, &f->qScale, &f->trimGain, &f->drive, &f->compensationGain })
            addRamp (*r);
    const auto& e = s.envelopeRamps;
    for (const auto* r : { &e.amount, &e.attack, &e.release, &e.sensitivity, &e.shape })
        addRamp (*r);
    addRecord (s.filterA.compensation);
    addRecord (s.filterB.compensation);
    addRamp (s.morph);
    addRamp (s.frequency);
    add ({ s.lfoPhase, s.follower.envelope, s.follower.previousPeak, s.follower.arLevel,
           double (s.follower.arAttacking), double (s.ditherSeedL), double (s.ditherSeedR) });
    for (const auto* stage : analogStagesOf (s))
    {
        const auto& a = *stage;
        add ({ a.sampleRate, a.rateRatio, a.dcCoefficient });
        addSet (a.lowpass);
        add ({ a.preZ1, a.preZ2, a.postZ1, a.postZ2, a.dcState, double (a.noiseSeed) });
    }
    for (const auto* f : { &s.filterA, &s.filterB })
        for (const auto& c : f->sections.svf)
            for (const auto& st : c.stages)
                add ({ st.ic1, st.ic2 });
    return v;
}

/** Exact equality of two states (NaN nowhere expected), naming the first field index that differs. */
inline testing::AssertionResult sameState (const jovra::StandardSignalPath& a, const jovra::StandardSignalPath& b)
{
    const auto va = stateValues (a), vb = stateValues (b);
    for (size_t i = 0; i < va.size(); ++i)
        if (! (va[i] == vb[i]))
            return testing::AssertionFailure() << "field " << i << ": " << va[i] << " vs " << vb[i];
    return testing::AssertionSuccess();
}

} // namespace standard_test
