/*
 * Turns one set of controls into the four text lines of the LCD. composeGarvoLcdLines fills the
 * lines in display order from the small helpers above it, which work only from their arguments and
 * keep nothing between calls. An LFO's text joins its rate, as a division name or in hertz, to its
 * depth, and a depth at or below the threshold counts as off.
 */
#include "GarvoReadout.h"

#include "GarvoParameters.h"
#include "dsp/Lfo.h"
#include "ui/ReadoutValues.h"

namespace jovra
{

namespace
{
// The depth thresholds compare in single precision: a depth of exactly 0.001 reads as off.
constexpr float depthThreshold = 0.001f;

juce::String percentInteger (float value)
{
    return juce::String (readoutPercent (value));
}

juce::String lfoRateText (float value, bool synced)
{
    // The index goes into the table unchecked, so divisionIndex must return a position inside
    // divisions.
    if (synced)
        return divisions[static_cast<size_t> (divisionIndex (value))].name;

    const double rate = freeLfoRateHz (value);

    // The test uses the unrounded rate, so 9.96 still takes this branch and prints as "10.0Hz".
    // From 10 upwards the cast cuts the fraction off: 12.9 prints as "12Hz".
    if (rate < 10.0)
        return juce::String (rate, 1) + "Hz";

    return juce::String (static_cast<int> (rate)) + "Hz";
}

juce::String titleText (const GarvoControls& c)
{
    const int typeA = filterTypeIndex (c.filterTypeA);
    const int typeB = filterTypeIndex (c.filterTypeB);

    juce::String title = "JOVRA v2 ";
    // Morphing is tested first and hides the enable switches: both types are named even if a
    // filter is switched off.
    if (isOn (c.morphEnabled))
        title << "MORPH " << getFilterTypeShortName (typeA) << ">" << getFilterTypeShortName (typeB);
    else if (isOn (c.filterAEnabled) && isOn (c.filterBEnabled))
        title << getFilterTypeShortName (typeA) << (isOn (c.routingMode) ? "||" : "->") << getFilterTypeShortName (typeB);
    else if (isOn (c.filterAEnabled))
        title << "A:" << getFilterTypeLcdName (typeA);
    else if (isOn (c.filterBEnabled))
        title << "B:" << getFilterTypeLcdName (typeB);
    else
        title << "[NO FILTER]";

    if (isOn (c.jOutputStage))
        title << " JOUT";
    if (isOn (c.freqSmooth))
        title << " SM1";
    if (isOn (c.morphSmooth2))
        title << " SM2";
    if (isOn (c.morphSmooth3))
        title << " SM3";

    return title;
}

juce::String lfoPart (const char* prefix, float speed, bool synced, float depth)
{
    if (depth > depthThreshold)
        return prefix + lfoRateText (speed, synced) + "/" + percentInteger (depth) + "%";

    // One operand has to be a juce::String, because two plain character pointers cannot be added.
    return prefix + juce::String ("OFF");
}

juce::String outputText (const GarvoControls& c)
{
    auto line = "LVL:" + percentInteger (c.output) + "%" + " MIX:" + percentInteger (c.mix) + "%";
    if (isOn (c.bypass))
        line << " BYP";
    if (isOn (c.lfoLink))
        line << " LNK";
    // Unlike LFO A and B, which print OFF, the morph LFO drops out of the line when its depth or
    // morphing itself is off.
    if (isOn (c.morphEnabled) && c.morphLfoDepth > depthThreshold)
        line << " ML:" << lfoRateText (c.morphLfoSpeed, isOn (c.morphLfoSync)) << "/" << percentInteger (c.morphLfoDepth) << "%";
    return line;
}
} // namespace

std::array<juce::String, 4> composeGarvoLcdLines (const GarvoControls& c)
{
    // Entry i becomes LCD line i in updateDisplay. Frequency keeps one decimal, so 0.5 reads
    // "50.0%". LFO B is printed from its own fields even while linked; only LNK on the last line
    // tells.
    return { titleText (c),
             "FRQ:" + juce::String (c.frequency * 100.0f, 1) + "%" + " PA:" + percentInteger (c.polesA)
                 + " PB:" + percentInteger (c.polesB) + " IN:" + percentInteger (c.input),
             lfoPart ("LA:", c.lfoASpeed, isOn (c.lfoASync), c.lfoADepth) + " "
                 + lfoPart ("LB:", c.lfoBSpeed, isOn (c.lfoBSync), c.lfoBDepth),
             outputText (c) };
}

} // namespace jovra
