/*
 * Turns the standard editor's controls into the four text lines of its LCD. readStandardReadout
 * converts the raw controls into one record, with switches as bools and choices as limited
 * indices, and composeLcdLines builds its text from that record alone, so the four lines describe
 * the same values. polesText, lfoText and envelopeText supply pieces of the last two lines, which
 * are joined before fitLcdText cuts them to the display's width. No state is kept between calls.
 */
#include "StandardReadout.h"

#include "StandardParameters.h"
#include "dsp/Lfo.h"

#include <cmath>

namespace jovra
{

namespace
{
// The read-out's thresholds compare in single precision: exactly 0.001 still counts as off.
constexpr float offThreshold = 0.001f;

// Default stream notation (six significant digits, no trailing zeros) of a single-precision
// product widened to double, as the read-out has always shown percentages.
juce::String general (float value) { return juce::String (static_cast<double> (value), 0); }
juce::String fixed (double value, int decimals) { return juce::String (value, decimals); }

// One digital or analog filter that is on is enough to show a number; with only EQ-morph types on
// the text is EQ. The number is 12 times 1 + floor (4 * r * r), the floor held to 0..3: resonance
// 0.4 gives 0.64 and so 12, 0.8 gives 2.56 and so 36, and 1 gives 4, held to 3, and so 48.
juce::String polesText (const FilterPairView& f, float resonance)
{
    const bool digitalOrAnalogOn = (f.aOn && ! isEqMorphFilterType (f.typeA)) || (f.bOn && ! isEqMorphFilterType (f.typeB));

    if (digitalOrAnalogOn)
    {
        const double r = resonance;
        const double stages = juce::jlimit (0.0, 3.0, std::floor (r * r * 4.0));
        return "POL:" + juce::String (12 * (static_cast<int> (stages) + 1));
    }

    return (f.aOn || f.bOn) ? "POL:EQ" : "POL:OFF";
}

juce::String lfoRateText (float speed, bool sync)
{
    if (sync)
        return divisions[static_cast<size_t> (divisionIndex (speed))].name;

    const double hz = freeLfoRateHz (speed);
    // The limit is tested before rounding, so 9.96 Hz still takes the one-decimal form and shows
    // as 10.0H, while 12.5 Hz shows as 12.5H.
    return (hz < 10.0 ? fixed (hz, 1) : juce::String (hz, 0)) + "H";
}

juce::String lfoText (const StandardReadout& r)
{
    const auto targetName = getLfoTargetShortName (r.target);

    // The depth is compared with its sign, so a negative depth reads as off; envelopeText compares
    // the magnitude instead.
    if (r.lfoDepth > offThreshold)
        return "LFO:" + lfoRateText (r.lfoSpeed, r.sync) + " D:" + general (r.lfoDepth * 100.0f) + "% T:" + targetName;

    return "LFO OFF T:" + targetName;
}

juce::String envelopeText (const StandardReadout& r)
{
    const auto modeName = getEnvModeShortName (juce::jlimit (0, 3, r.mode));

    // A negative amount brings its own minus sign, so only the plus has to be added: 0.25 ends in
    // +25% and -0.25 in -25%.
    if (std::abs (r.envAmount) > offThreshold)
        return " E:" + modeName + (r.envAmount >= 0.0f ? "+" : "") + general (r.envAmount * 100.0f) + "%";

    return " E:" + modeName + " OFF";
}
} // namespace

FilterPairView readFilterPair (const StandardControls& c) noexcept
{
    FilterPairView f;
    f.typeA = choiceIndex (c.filterTypeA, 0, numFilterTypes - 1);
    f.typeB = choiceIndex (c.filterTypeB, 0, numFilterTypes - 1);
    f.aOn = isOn (c.filterAEnabled);
    f.bOn = isOn (c.filterBEnabled);
    return f;
}

StandardReadout readStandardReadout (const StandardControls& c) noexcept
{
    StandardReadout r;
    r.filters = readFilterPair (c);
    r.morphOn = isOn (c.morphEnabled);
    r.morph = c.morph;
    r.mode = choiceIndex (c.envMode, 0, 3);
    r.target = choiceIndex (c.lfoTarget, 0, 2);
    r.frequency = c.frequency;
    r.resonance = c.resonance;
    r.eqQA = c.eqQA;
    r.eqQB = c.eqQB;
    r.envAmount = c.envAmount;
    r.lfoSpeed = c.lfoSpeed;
    r.lfoDepth = c.lfoDepth;
    r.bypass = isOn (c.bypass);
    r.sync = isOn (c.lfoSync);
    r.smooth = isOn (c.freqSmooth);
    return r;
}

double filterKnobPosition (bool enabled, int type) noexcept
{
    return enabled ? static_cast<double> (juce::jlimit (0, numFilterTypes - 1, type) + 1) : 0.0;
}

juce::String getLfoTargetShortName (int target)
{
    static constexpr const char* names[] = { "CUT", "MRP", "C+M" };
    return names[juce::jlimit (0, 2, target)];
}

juce::String fitLcdText (const juce::String& text)
{
    return text.substring (0, standardLcdColumns);
}

juce::String makeFilterLineText (char label, bool enabled, int type, float q)
{
    const auto prefix = juce::String::charToString (static_cast<juce::juce_wchar> (label)) + ": ";

    if (! enabled)
        return fitLcdText (prefix + "OFF");

    // 0.125 at q = 0, 1 at the middle, 8 at q = 1.
    const double qc = q > 0.0f ? std::min (static_cast<double> (q), 1.0) : 0.0;
    // For example q = 0.75 gives 64 to the power 0.25, shown as 2.83. A NaN q fails the comparison
    // above and counts as 0.
    const auto factor = fixed (std::pow (64.0, qc - 0.5), 2);
    const auto shortName = getFilterTypeShortName (type);

    if (isEqMorphFilterType (type))
        return fitLcdText (prefix + shortName + " Qx" + factor + " " + getFilterTypeLcdName (type));

    if (isAnalogFilterType (type))
        return fitLcdText (prefix + shortName + " R:" + factor + " " + getFilterTypeLcdName (type));

    return fitLcdText (prefix + shortName + " " + getFilterTypeLcdName (type));
}

std::array<juce::String, 4> composeLcdLines (const StandardReadout& r)
{
    const auto& f = r.filters;
    const auto morphText = r.morphActive() ? "MRP:" + general (r.morph * 100.0f) + "%" : juce::String ("MORPH OFF");

    // Cutting removes the right-hand end, so the order within a line is also its priority:
    // "LFO:12.5H D:33.3333% T:CUT E:" alone fills 29 of the 31 columns.
    return { makeFilterLineText ('A', f.aOn, f.typeA, r.eqQA),
             makeFilterLineText ('B', f.bOn, f.typeB, r.eqQB),
             fitLcdText ("FRQ:" + fixed (static_cast<double> (r.frequency * 100.0f), 1) + "% "
                         + polesText (f, r.resonance) + " " + morphText),
             fitLcdText (lfoText (r) + envelopeText (r) + (r.bypass ? " BYP" : "")) };
}

} // namespace jovra
