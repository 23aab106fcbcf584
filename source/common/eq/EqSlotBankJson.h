#pragma once

#include "EqSlot.h"

namespace jovra
{

/** Frame type named by text: trimmed, case ignored, with or without the "J" prefix
    ("JLowShelf", "lowshelf"). Any other text gives current. */
EqFrameType eqFrameTypeFromName (const juce::String& name, EqFrameType current);

/** Texts whose brackets nest deeper than this are refused before JUCE's recursive parser sees
    them, so a hostile file cannot exhaust the loading thread's stack. A bank needs three. */
constexpr int maximumEqSlotBankJsonDepth = 64;

/** Applies a bank text (an array of slot entries, or an object whose "slots" is one) to bank.
    Returns false, leaving bank untouched, when the text is blank, not JSON, nested too deeply,
    holds a number longer than JUCE's reader can gather (over 18 integer or 9 exponent digits), or
    is of another shape. A valid text writes exactly the members its entries give: entries that are
    not objects are skipped, unknown keys ignored, values converted the way juce::var converts
    them (texts by numberFromText) and clamped to the slot's ranges, and an entry without
    "slotIndex" takes the next of slots 0..7 in order. */
bool parseEqSlotBankJson (const juce::String& text, EqSlotBank& bank);

} // namespace jovra
