#pragma once

#include "StandardControls.h"
#include "dsp/StandardFilterDesign.h"
#include "eq/EqSlotBank.h"

#include <juce_core/juce_core.h>

#include <array>

namespace jovra
{

/** Characters per line of the standard editor's LCD; composed lines are cut to it. */
inline constexpr int standardLcdColumns = 31;

/** The two filters' switches and types (each type limited to 0..15), which the captions, the
    dimming and the read-out all derive from. The EQ-morph types (4..11) and the analog models
    (12..15) take the filter's EQ Q control, the digital types 0..3 do not. */
struct FilterPairView
{
    int typeA = 0, typeB = 0;
    bool aOn = false, bOn = false;

    bool aQ() const noexcept { return aOn && (isEqMorphFilterType (typeA) || isAnalogFilterType (typeA)); }
    bool bQ() const noexcept { return bOn && (isEqMorphFilterType (typeB) || isAnalogFilterType (typeB)); }
    bool both() const noexcept { return aOn && bOn; }
};

FilterPairView readFilterPair (const StandardControls& controls) noexcept;

/** Everything one display update shows, from the controls the audio path reads. */
struct StandardReadout
{
    FilterPairView filters;
    bool morphOn = false;
    float morph = 0.0f;
    int mode = 0;   // envelope mode, 0..3
    int target = 0; // LFO target, 0..2
    float frequency = 0.0f, resonance = 0.0f, eqQA = 0.0f, eqQB = 0.0f;
    float envAmount = 0.0f, lfoSpeed = 0.0f, lfoDepth = 0.0f;
    bool bypass = false, sync = false, smooth = false;

    /** Morph only takes effect while both filters are on. */
    bool morphActive() const noexcept { return morphOn && filters.both(); }
};

StandardReadout readStandardReadout (const StandardControls& controls) noexcept;

/** Position of a filter-type knob: 0 when the filter is off, otherwise its type + 1 with the
    type limited to 0..15. */
double filterKnobPosition (bool enabled, int type) noexcept;

/** "CUT", "MRP" or "C+M" for LFO target 0, 1 or 2 (the target limited to that range). */
juce::String getLfoTargetShortName (int target);

/** The first standardLcdColumns characters; the LCD pads shorter lines itself. */
juce::String fitLcdText (const juce::String& text);

/** The LCD line of one filter ('A' or 'B'): its short and long type names, with the Q factor
    of the EQ Q control (q limited to 0..1) for the EQ-bank and analog types. */
juce::String makeFilterLineText (char label, bool enabled, int type, float q);

/** The four LCD lines: filter A, filter B, frequency / poles / morph, LFO / envelope / bypass. */
std::array<juce::String, 4> composeLcdLines (const StandardReadout& readout);

} // namespace jovra
