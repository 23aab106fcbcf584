/*
 * Turns the current parameter values into everything the window shows: four LCD lines, the lamps,
 * and the locked or free state of LFO B's controls. updateDisplay reads the parameters, composes
 * the text with the small formatting helpers above it, then sets lamps and controls. It remembers
 * nothing from one call to the next, so each tick rebuilds the whole display from the parameters
 * alone.
 */
#include "GarvoParameters.h"
#include "JovraEditor.h"
#include "dsp/Lfo.h"
#include "ui/ReadoutValues.h"

namespace jovra
{

namespace
{
juce::String percentInteger (float value)
{
    // No percent sign is added here. Callers append one where the line has it, which the PA, PB
    // and IN values do not.
    return juce::String (readoutPercent (value));
}

juce::String lfoRateText (float value, bool synced)
{
    // The same control value has two readings: synced it picks a note division by index, free it
    // maps to a rate in hertz.
    if (synced)
        return divisions[static_cast<size_t> (divisionIndex (value))].name;

    const double rate = freeLfoRateHz (value);

    // The limit is tested before rounding, so 9.97 still takes this branch and reads "10.0Hz".
    if (rate < 10.0)
        return juce::String (rate, 1) + "Hz";

    // The cast drops the fraction instead of rounding: 12.7 reads "12Hz".
    return juce::String (static_cast<int> (rate)) + "Hz";
}

// Choice indices arrive as raw floats; the clamp keeps every name and lamp lookup in range.
int filterTypeFromRaw (float raw)
{
    return juce::jlimit (0, numFilterTypes - 1, static_cast<int> (raw));
}
} // namespace

void JovraEditor::updateDisplay()
{
    auto& state = processorRef.parameters;
    const auto raw = [&state] (const char* parameterId) { return readoutValue (state, parameterId); };
    // Switches are read as floats too, so anything above the midpoint counts as on.
    const auto on = [&raw] (const char* parameterId) { return raw (parameterId) > 0.5f; };

    const int typeA = filterTypeFromRaw (raw (ids::filterTypeA));
    const int typeB = filterTypeFromRaw (raw (ids::filterTypeB));
    const bool filterAOn = on (ids::filterAEnabled);
    const bool filterBOn = on (ids::filterBEnabled);
    const bool morphOn = on (ids::morphEnabled);
    const bool parallel = on (ids::routingMode);
    const bool link = on (ids::lfoLink);
    const float frequency = raw (ids::frequency);
    const float polesA = raw (ids::polesA);
    const float polesB = raw (ids::polesB);
    const float output = raw (ids::output);
    const float mix = raw (ids::mix);
    const float input = raw (ids::input);
    const bool bypass = on (ids::bypass);
    const bool outputStage = on (ids::jOutputStage);
    const bool freqSmooth = on (ids::freqSmooth);
    const bool lfoASync = on (ids::lfoASync);
    const bool lfoBSync = on (ids::lfoBSync);
    const float lfoASpeed = raw (ids::lfoASpeed);
    const float lfoADepth = raw (ids::lfoADepth);
    const float lfoBSpeed = raw (ids::lfoBSpeed);
    const float lfoBDepth = raw (ids::lfoBDepth);
    const float morphLfoDepth = raw (ids::morphLfoDepth);
    const bool morphLfoSync = on (ids::morphLfoSync);
    const float morphLfoSpeed = raw (ids::morphLfoSpeed);

    // The depth thresholds compare in single precision: a depth of exactly 0.001 reads as off.
    constexpr float depthThreshold = 0.001f;

    juce::String title = "JOVRA v2 ";
    // The order of the cases matters. Morphing uses both filters whatever their enable switches
    // say, so it is tested first and names both types. The routing sign, "||" for parallel and
    // "->" for series, appears only when both filters are on without morphing.
    if (morphOn)
        title << "MORPH " << getFilterTypeShortName (typeA) << ">" << getFilterTypeShortName (typeB);
    else if (filterAOn && filterBOn)
        title << getFilterTypeShortName (typeA) << (parallel ? "||" : "->") << getFilterTypeShortName (typeB);
    else if (filterAOn)
        title << "A:" << getFilterTypeLcdName (typeA);
    else if (filterBOn)
        title << "B:" << getFilterTypeLcdName (typeB);
    else
        title << "[NO FILTER]";

    if (outputStage)
        title << " JOUT";
    if (freqSmooth)
        title << " SM1";
    if (on (ids::morphSmooth2))
        title << " SM2";
    if (on (ids::morphSmooth3))
        title << " SM3";

    // FRQ shows the position of the control, not the cutoff: 0.5 reads "50.0%".
    const auto filterValues = "FRQ:" + juce::String (frequency * 100.0f, 1) + "%"
                              + " PA:" + percentInteger (polesA)
                              + " PB:" + percentInteger (polesB)
                              + " IN:" + percentInteger (input);

    const auto lfoPart = [] (const char* prefix, float speed, bool synced, float depth)
    {
        if (depth > depthThreshold)
            return prefix + lfoRateText (speed, synced) + "/" + percentInteger (depth) + "%";

        // The explicit string is needed because two character pointers cannot be added, and it
        // gives both returns the same type.
        return prefix + juce::String ("OFF");
    };

    // LFO B is shown with its own rate and depth even while linked, although the audio then uses
    // LFO A's. The LNK tag on the last line is the sign of that.
    const auto lfos = lfoPart ("LA:", lfoASpeed, lfoASync, lfoADepth) + " "
                      + lfoPart ("LB:", lfoBSpeed, lfoBSync, lfoBDepth);

    auto outputLine = "LVL:" + percentInteger (output) + "%" + " MIX:" + percentInteger (mix) + "%";
    if (bypass)
        outputLine << " BYP";
    if (link)
        outputLine << " LNK";
    // The morph LFO moves the sound only while morphing is on, so its rate and depth are left out
    // otherwise.
    if (morphOn && morphLfoDepth > depthThreshold)
        outputLine << " ML:" << lfoRateText (morphLfoSpeed, morphLfoSync) << "/" << percentInteger (morphLfoDepth) << "%";

    lcd.setLine (0, title);
    lcd.setLine (1, filterValues);
    lcd.setLine (2, lfos);
    lcd.setLine (3, outputLine);

    // Exactly one type lamp per filter is lit, also while that filter is switched off.
    for (size_t i = 0; i < filterATypeLeds.size(); ++i)
        filterATypeLeds[i].setLit (typeA == static_cast<int> (i));
    // The offset of 4 must match the one used when the EQ buttons are bound in the editor's
    // constructor. Type 6 lights index 2 here and matches none of the type lamps.
    for (size_t j = 0; j < filterAEqLeds.size(); ++j)
        filterAEqLeds[j].setLit (typeA == 4 + static_cast<int> (j));
    filterAEnableLed.setLit (filterAOn);

    for (size_t i = 0; i < filterBTypeLeds.size(); ++i)
        filterBTypeLeds[i].setLit (typeB == static_cast<int> (i));
    for (size_t j = 0; j < filterBEqLeds.size(); ++j)
        filterBEqLeds[j].setLit (typeB == 4 + static_cast<int> (j));
    filterBEnableLed.setLit (filterBOn);

    routingLed.setLit (parallel);
    lfoASyncLed.setLit (lfoASync);
    lfoBSyncLed.setLit (lfoBSync);
    lfoLinkLed.setLit (link);
    morphEnableLed.setLit (morphOn);
    morphLfoSyncLed.setLit (morphLfoSync);
    outputStageLed.setLit (outputStage);
    bypassLed.setLit (bypass);
    // The three smoothing buttons light up themselves and have no separate lamp.
    freqSmoothButton.setLit (freqSmooth);
    morphSmooth2Button.setLit (on (ids::morphSmooth2));
    morphSmooth3Button.setLit (on (ids::morphSmooth3));

    // While linked, LFO B follows LFO A: its own rate and depth controls are dimmed and locked
    // (its lamp keeps showing its own sync switch).
    for (auto* control : { static_cast<juce::Component*> (&lfoBSpeedKnob),
                           static_cast<juce::Component*> (&lfoBDepthKnob),
                           static_cast<juce::Component*> (&lfoBSyncButton) })
    {
        // Disabling blocks the input, while the alpha value only changes the look. Both are set on
        // every tick in either direction, so unlinking brings the controls back without further
        // code.
        control->setEnabled (! link);
        control->setAlpha (link ? 0.4f : 1.0f);
    }

    // Repainted every tick: this redraws the routing label along with everything else.
    repaint();
}

} // namespace jovra
