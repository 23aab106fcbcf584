#pragma once

#include <juce_core/juce_core.h>

namespace jovra
{

/** The number a text begins with, read as juce::String::getDoubleValue reads it (leading white
    space, "nan" and "inf" included, 0 when it begins with none), except that an exponent too long
    for JUCE's reader, which gathers its digits in an int without a bound, saturates to infinity or
    zero instead of overflowing. For texts that hosts or bank files hand us. */
double numberFromText (const juce::String& text);

/** Whether a text begins with a number as numberFromText reads one: after white space and a
    sign, a digit, a point followed by a digit, "nan" or "inf" (in any case). Empty text, "high"
    or a lone sign do not; numberFromText reads those as 0. */
bool beginsWithNumber (const juce::String& text);

/** A var's number as juce::var converts it, with texts read by numberFromText. */
double numberFromVar (const juce::var& value);

} // namespace jovra
