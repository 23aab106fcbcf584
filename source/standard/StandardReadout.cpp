/*
 * Turns the plug-in's raw parameter values into the four text lines of the LCD.
 * readStandardReadout first takes a snapshot in which choices are limited indices and switches are
 * booleans. composeLcdLines then builds the lines from that snapshot through small formatters for
 * the filters, poles, LFO and envelope, and cuts each line to the column limit as its last step.
 */
#include "StandardReadout.h"

#include "StandardParameters.h"
#include "dsp/Lfo.h"
#include "ui/ReadoutValues.h"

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

// Shows a slope as soon as one enabled filter is not an EQ bank type; "POL:EQ" is left for the
// case where only bank types are on.
juce::String polesText (const FilterPairView& f, float resonance)
{
    const bool digitalOrAnalogOn = (f.aOn && ! isEqBankType (f.typeA)) || (f.bOn && ! isEqBankType (f.typeB));

    if (digitalOrAnalogOn)
    {
        const double r = resonance;
        // Squares the resonance and cuts it into four steps: 0.5 gives 1 and reads 24, 0.8 gives
        // 2.56, cut to 2, and reads 36. Full resonance gives 4, which the limit holds at 3, so 48
        // is the top value.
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
    // Zero decimals selects the default stream notation rather than rounding to a whole number, so
    // 12.5 Hz reads "12.5H".
    return (hz < 10.0 ? fixed (hz, 1) : juce::String (hz, 0)) + "H";
}

// The target is shown even when the LFO is off. At a free rate of 2 Hz, depth 0.25 and target 0
// the text is "LFO:2.0H D:25% T:CUT".
juce::String lfoText (const StandardReadout& r)
{
    const auto targetName = getLfoTargetShortName (r.target);

    if (r.lfoDepth > offThreshold)
        return "LFO:" + lfoRateText (r.lfoSpeed, r.sync) + " D:" + general (r.lfoDepth * 100.0f) + "% T:" + targetName;

    return "LFO OFF T:" + targetName;
}

// Starts with a space because it is appended directly to the LFO text. Only the plus sign is added
// by hand, as a negative number brings its own: 0.5 in mode 0 gives " E:PK+50%", -0.25 gives "
// E:PK-25%".
juce::String envelopeText (const StandardReadout& r)
{
    const auto modeName = getEnvModeShortName (juce::jlimit (0, 3, r.mode));

    if (std::abs (r.envAmount) > offThreshold)
        return " E:" + modeName + (r.envAmount >= 0.0f ? "+" : "") + general (r.envAmount * 100.0f) + "%";

    return " E:" + modeName + " OFF";
}
} // namespace

// Truncates rather than rounds: 2.9 becomes 2.
int limitedChoiceIndex (float raw, int maxIndex) noexcept
{
    // Written as a negated comparison so that NaN also lands on 0.
    if (! (raw > 0.0f))
        return 0;

    // Limits before the cast, because converting a float too large for int is undefined behaviour.
    if (raw >= static_cast<float> (maxIndex))
        return maxIndex;

    return static_cast<int> (raw);
}

bool isEqBankType (int type) noexcept { return type >= 4 && type <= 11; }
bool isAnalogType (int type) noexcept { return type >= 12 && type <= 15; }

FilterPairView readFilterPair (const juce::AudioProcessorValueTreeState& state)
{
    FilterPairView f;
    f.typeA = limitedChoiceIndex (readoutValue (state, ids::filterTypeA), numFilterTypes - 1);
    f.typeB = limitedChoiceIndex (readoutValue (state, ids::filterTypeB), numFilterTypes - 1);
    // Exactly 0.5 counts as off, here and for the other switches.
    f.aOn = readoutValue (state, ids::filterAEnabled) > 0.5f;
    f.bOn = readoutValue (state, ids::filterBEnabled) > 0.5f;
    return f;
}

StandardReadout readStandardReadout (const juce::AudioProcessorValueTreeState& state)
{
    const auto raw = [&state] (const char* parameterId) { return readoutValue (state, parameterId); };

    StandardReadout r;
    r.filters = readFilterPair (state);
    r.morphOn = raw (ids::morphEnabled) > 0.5f;
    r.morph = raw (ids::morph);
    r.mode = limitedChoiceIndex (raw (ids::envMode), 3);
    r.target = limitedChoiceIndex (raw (ids::lfoTarget), 2);
    r.frequency = raw (ids::frequency);
    r.resonance = raw (ids::resonance);
    r.eqQA = raw (ids::eqQA);
    r.eqQB = raw (ids::eqQB);
    r.envAmount = raw (ids::envAmount);
    r.lfoSpeed = raw (ids::lfoSpeed);
    r.lfoDepth = raw (ids::lfoDepth);
    r.bypass = raw (ids::bypass) > 0.5f;
    r.sync = raw (ids::lfoSync) > 0.5f;
    r.smooth = raw (ids::freqSmooth) > 0.5f;
    return r;
}

// Position 0 means off, so the types move up by one: type 0 sits at 1 and type 15 at 16.
double filterKnobPosition (bool enabled, int type) noexcept
{
    return enabled ? static_cast<double> (juce::jlimit (0, numFilterTypes - 1, type) + 1) : 0.0;
}

juce::String getLfoTargetShortName (int target)
{
    static constexpr const char* names[] = { "CUT", "MRP", "C+M" };
    return names[juce::jlimit (0, 2, target)];
}

// Text over the limit loses its end, so on the last LCD line the " BYP" suffix is the first to go.
juce::String fitLcdText (const juce::String& text)
{
    return text.substring (0, standardLcdColumns);
}

// The q control matters only for bank and analog types. With label A and q = 0.5, type 12 reads
// "A: ALP R:1.00 ANALOG LP" and type 0 reads "A: LP LOWPASS", before any cut. A q of NaN counts as
// 0.
juce::String makeFilterLineText (char label, bool enabled, int type, float q)
{
    const auto prefix = juce::String::charToString (static_cast<juce::juce_wchar> (label)) + ": ";

    if (! enabled)
        return fitLcdText (prefix + "OFF");

    // 0.125 at q = 0, 1 at the middle, 8 at q = 1.
    const double qc = q > 0.0f ? std::min (static_cast<double> (q), 1.0) : 0.0;
    const auto factor = fixed (std::pow (64.0, qc - 0.5), 2);
    const auto shortName = getFilterTypeShortName (type);

    if (isEqBankType (type))
        return fitLcdText (prefix + shortName + " Qx" + factor + " " + getFilterTypeLcdName (type));

    if (isAnalogType (type))
        return fitLcdText (prefix + shortName + " R:" + factor + " " + getFilterTypeLcdName (type));

    return fitLcdText (prefix + shortName + " " + getFilterTypeLcdName (type));
}

std::array<juce::String, 4> composeLcdLines (const StandardReadout& r)
{
    const auto& f = r.filters;
    const auto morphText = r.morphActive() ? "MRP:" + general (r.morph * 100.0f) + "%" : juce::String ("MORPH OFF");

    // With frequency and resonance at 0.5, an enabled lowpass and no active morph, the third line
    // is "FRQ:50.0% POL:24 MORPH OFF" before any cut.
    return { makeFilterLineText ('A', f.aOn, f.typeA, r.eqQA),
             makeFilterLineText ('B', f.bOn, f.typeB, r.eqQB),
             fitLcdText ("FRQ:" + fixed (static_cast<double> (r.frequency * 100.0f), 1) + "% "
                         + polesText (f, r.resonance) + " " + morphText),
             fitLcdText (lfoText (r) + envelopeText (r) + (r.bypass ? " BYP" : "")) };
}

} // namespace jovra
