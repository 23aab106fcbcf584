#pragma once

#include <juce_core/juce_core.h>

namespace jovra
{

/** A saved state nests two deep (the root and its parameters); a text nested deeper than this is
    not a state. */
constexpr int maximumStateXmlDepth = 32;

/** True when a state blob's text is plain XML that JUCE's parser reads safely and as written:
    valid UTF-8, a root element nested no deeper than maximumStateXmlDepth, quoted attribute values,
    no attribute named twice in one element or with JUCE's "base64:" prefix, character references
    only as "&name;", "&#n;" or "&#xh;" naming a real character, no document type, and processing
    instructions only before the root. Comments and CDATA sections may appear in content.

    Each refusal keeps a text away from a fault of the parser (juce::XmlDocument) or of what
    follows it: it recurses once per level of nesting, steps past the end of the text after a
    truncated UTF-8 sequence, expands document-type entities into markup (recursively, without a
    bound), reads a reference missing its ';' up to the next ';' anywhere, keeps both copies of a
    repeated attribute (which the next save merges into one), and decodes a "base64:" attribute into
    a block of whatever size its text claims; and an instruction followed by text inside an element
    sends it into an endless loop. Every text that JUCE writes for a value tree passes. */
bool isPlainStateXml (const juce::String& text);

} // namespace jovra
