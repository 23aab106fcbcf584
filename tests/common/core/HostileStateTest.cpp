/*
 * Feeds handmade state blobs to setStateInformation and checks what the processor holds
 * afterwards. The refused blobs must leave the same values and tree as an empty blob does, while
 * unusual but valid XML must deliver its frequency value. A final round trip sends JUCE's own
 * output back through the loader, so that a guard grown too strict fails here as well. Each load
 * uses a new Processor, so no case can influence the next.
 */
#include "EditionFixture.h"
#include "StateBlob.h"
#include "core/StateXmlGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// State blobs that a damaged or hostile project can hand to setStateInformation. JUCE's XML reader
// crashes, hangs, reads past its text or allocates without a bound on some of them, so the loader
// refuses what no saved state contains before the reader sees it; the rest must load as written.
namespace
{
using Processor = edition_fixture::Processor;
using test_support::makeStateBlob;

// A blob around raw bytes, which may be invalid UTF-8; without the zero byte the text ends the data.
juce::MemoryBlock rawBlob (const std::string& bytes, bool zeroByte = true)
{
    // The byte count covers the text alone; the optional zero byte follows it uncounted.
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) bytes.size());
    out.write (bytes.data(), bytes.size());
    if (zeroByte)
        out.writeByte (0);
    return out.getMemoryBlock();
}

std::string repeated (const std::string& s, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += s;
    return result;
}

// A state whose elements nest to the given depth, the root counting as one, beside a frequency
// parameter at the usual place.
std::string nestedState (int depth)
{
    // For depth 4 the root is level 1, two <a> elements are levels 2 and 3, and <b/> is level 4.
    // The depth must be at least 2: a smaller one gives repeated() a negative count, which yields
    // no <a>, and the text still nests two deep.
    return "<Parameters><PARAM id=\"frequency\" value=\"0.9\"/>" + repeated ("<a>", depth - 2) + "<b/>"
         + repeated ("</a>", depth - 2) + "</Parameters>";
}

// Both views are kept because a blob could alter the tree, for example by adding a property,
// without moving a parameter.
struct Loaded
{
    std::vector<float> values;
    juce::String tree;
};

// Moves every parameter off its default, loads the blob, and reports the values and the tree.
Loaded load (const juce::MemoryBlock& blob)
{
    // From 0.3, a load that wrongly took a blob's 0.9 or put the defaults back would show up as a
    // difference from the baseline.
    Processor p;
    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (0.3f);
    p.setStateInformation (blob.getData(), (int) blob.getSize());

    Loaded result;
    for (auto* param : p.getParameters())
        result.values.push_back (param->getValue());
    // copyState first writes the current parameter values into the tree, so the text reflects them
    // without waiting for the state's timer.
    result.tree = p.parameters.copyState().toXmlString();
    return result;
}

// Returns the value in the parameter's own range, not normalised, so that it compares directly
// with the number written in the XML. The id must name an existing parameter, as the lookup result
// is used unchecked.
float loadedValue (const juce::MemoryBlock& blob, const char* id)
{
    Processor p;
    p.setStateInformation (blob.getData(), (int) blob.getSize());
    auto* param = p.parameters.getParameter (id);
    return param->convertFrom0to1 (param->getValue());
}
} // namespace

TEST (HostileState, BlobsNoSavedStateContainsAreIgnored)
{
    // A valid setting placed in most of the blobs, so that a loader which overlooks the flaw
    // beside it also moves the frequency and fails the comparison.
    const std::string param = "<PARAM id=\"frequency\" value=\"0.9\"/>";
    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
    };
    // The byte escapes are exact encodings. \xf0 opens a four-byte UTF-8 sequence, and with the
    // zero byte left out the data stops right after it. \xc0\xa2 spreads the quote character 0x22
    // over two bytes, and \xed\xa0\x80 works out as the surrogate U+D800.
    const std::vector<Case> cases {
        { "nested one level deeper than allowed", rawBlob (nestedState (jovra::maximumStateXmlDepth + 1)) },
        { "nested a hundred thousand deep", rawBlob (nestedState (100000)) },
        { "unterminated deep nesting", rawBlob ("<Parameters>" + repeated ("<a>", 200000)) },
        { "document type whose entity expands into itself",
          rawBlob ("<!DOCTYPE Parameters [<!ENTITY e \"<a>&e;</a>\">]><Parameters>&e;" + param + "</Parameters>") },
        { "harmless document type", rawBlob ("<!DOCTYPE Parameters><Parameters>" + param + "</Parameters>") },
        { "truncated UTF-8 sequence at the very end of the data", rawBlob ("<Parameters>" + param + "<x a=\"\xf0", false) },
        { "invalid UTF-8 in a value", rawBlob ("<Parameters note=\"\xff\xfe\">" + param + "</Parameters>") },
        { "overlong UTF-8 for a quote", rawBlob ("<Parameters note=\"\xc0\xa2\">" + param + "</Parameters>") },
        { "UTF-16 surrogate in UTF-8", rawBlob ("<Parameters note=\"\xed\xa0\x80\">" + param + "</Parameters>") },
        { "base64 attribute claiming two gigabytes",
          rawBlob ("<Parameters base64:blob=\"2000000000.AAAA\">" + param + "</Parameters>") },
        { "base64 attribute of negative size", rawBlob ("<Parameters base64:blob=\"-1.AAAA\">" + param + "</Parameters>") },
        { "attribute given twice", rawBlob ("<Parameters><PARAM id=\"frequency\" id=\"mix\" value=\"0.9\"/></Parameters>") },
        { "reference without its semicolon", rawBlob ("<Parameters note=\"&amp\">" + param + "</Parameters>") },
        { "reference to a surrogate", rawBlob ("<Parameters note=\"&#xD800;\">" + param + "</Parameters>") },
        { "reference to character 0", rawBlob ("<Parameters note=\"&#0;\">" + param + "</Parameters>") },
        { "reference beyond U+10FFFF", rawBlob ("<Parameters note=\"&#x110000;\">" + param + "</Parameters>") },
        { "processing instruction followed by text inside the root",
          rawBlob ("<Parameters><?pi x?>text" + param + "</Parameters>") },
        { "unquoted attribute value", rawBlob ("<Parameters><PARAM id=frequency value=\"0.9\"/></Parameters>") },
        { "comment inside a tag", rawBlob ("<Parameters <!-- x -->>" + param + "</Parameters>") },
        { "end tag that never closes", rawBlob ("<Parameters>" + param + "</Parameters") },
    };

    // The baseline takes the same path with an empty blob, so any rounding of 0.3 to a parameter's
    // steps is the same on both sides and exact comparison works.
    const auto untouched = load ({});
    for (const auto& c : cases)
    {
        const auto after = load (c.blob);
        EXPECT_EQ (after.values, untouched.values) << c.name;
        EXPECT_EQ (after.tree, untouched.tree) << c.name;
    }
}

TEST (HostileState, PlainXmlOfEveryFormLoads)
{
    // Each row sets the frequency parameter to 0.9 (its value in its own range) unless it says otherwise.
    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
        float expectedFrequency = 0.9f;
    };
    // In the row of references, &#48; is the digit 0 and &#x39; the digit 9, so the value reads
    // 0.9. Numbers outside the float range must end at the nearer limit of the parameter: 1e300
    // gives 1, -1e39 gives 0.
    const std::vector<Case> cases {
        { "nested exactly as deep as allowed", rawBlob (nestedState (jovra::maximumStateXmlDepth)) },
        { "declaration, comments, CDATA, line breaks and single quotes",
          rawBlob ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved by hand -->\n<Parameters>\r\n"
                   "  <![CDATA[ <not an element> ]]>\n  <PARAM id='frequency'\tvalue = \"0.9\" />\n</Parameters>\n") },
        { "references of every form", rawBlob ("<Parameters note=\"&amp;&lt;&gt;&quot;&apos;&#9731;&#x1F600;\">"
                                               "<PARAM id=\"frequency\" value=\"&#48;.&#x39;\"/></Parameters>") },
        { "text beside the parameters", rawBlob ("<Parameters>some &amp; text<PARAM id=\"frequency\" value=\"0.9\"/>more</Parameters>") },
        { "non-ASCII names in values", rawBlob ("<Parameters note=\"Caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x98\x80\">"
                                                "<PARAM id=\"frequency\" value=\"0.9\"/></Parameters>") },
        { "anything after the root", rawBlob ("<Parameters><PARAM id=\"frequency\" value=\"0.9\"/></Parameters>trailing <junk") },
        { "value beyond the float range", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"1e300\"/></Parameters>"), 1.0f },
        { "value below the float range", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"-1e39\"/></Parameters>"), 0.0f },
        { "exponent too long for JUCE's reader",
          makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"1e99999999999999\"/></Parameters>"), 1.0f },
        { "negative exponent too long for JUCE's reader",
          makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"9e-99999999999999\"/></Parameters>"), 0.0f },
    };

    // The tolerance absorbs the rounding of 0.9 to float and its conversion to and from the
    // normalised range.
    for (const auto& c : cases)
        EXPECT_NEAR (loadedValue (c.blob, "frequency"), c.expectedFrequency, 1e-6) << c.name;
}

TEST (HostileState, WhatJuceWritesPassesTheGuardInEveryTextFormat)
{
    Processor original;
    for (auto* param : original.getParameters())
        param->setValueNotifyingHost (0.7f);
    // copyState returns a separate copy, so the note added below reaches the restored processor
    // only through the blob.
    auto tree = original.parameters.copyState();
    // Mixes characters that the writer must escape, a tab, a line break and multi-byte UTF-8, each
    // of which has to survive the trip unchanged.
    tree.setProperty ("note", "Caf\xc3\xa9 <&> \"quoted\" 'single'\ttab\nline \xf0\x9f\x98\x80", nullptr);
    const auto xml = tree.createXml();

    // The default format writes a header and line breaks; the other two drop one of these each.
    for (const auto& format : { juce::XmlElement::TextFormat(), juce::XmlElement::TextFormat().singleLine(),
                                juce::XmlElement::TextFormat().withoutHeader() })
    {
        const auto text = xml->toString (format);
        Processor restored;
        const auto blob = makeStateBlob (text);
        restored.setStateInformation (blob.getData(), (int) blob.getSize());
        // The restored processor began at its defaults, so matching text shows that both the
        // values and the note came from the blob.
        EXPECT_EQ (restored.parameters.copyState().toXmlString(), tree.toXmlString()) << text;
    }
}
