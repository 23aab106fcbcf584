/*
 * Checks that the processor's parameters survive being written to a binary state blob and read
 * back. Blobs come either from save, which asks a processor for its state, or from makeStateBlob,
 * which wraps hand-written XML; setStateInformation then loads them. The outcome is judged by
 * comparing parameter values before and after, or by saving again and parsing the XML text inside
 * the blob. Loading tests first move the parameters off their defaults where a load that did
 * nothing could otherwise pass. The last test turns to the edition record whose fields the saved
 * root element carries.
 */
#include "EditionFixture.h"
#include "StateBlob.h"
#include "core/PluginVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>

namespace
{
using Processor = edition_fixture::Processor;
using test_support::makeStateBlob;

// Maps each parameter ID to its normalised value. Two snapshots are compared with ==, so a
// difference in the last bit of one float counts as a change.
std::map<juce::String, float> snapshotValues (juce::AudioProcessor& p)
{
    std::map<juce::String, float> values;
    for (auto* param : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
            values[ranged->getParameterID()] = ranged->getValue();
    return values;
}

// Sets a parameter to the representable value nearest to a normalised position, so that
// bools and choices hold exactly what a save writes.
void setNear (juce::AudioProcessorParameter& param, float normalised)
{
    // The cast to a reference throws for a parameter that is not ranged, so such a parameter fails
    // the test instead of being skipped as in snapshotValues.
    auto& r = dynamic_cast<juce::RangedAudioParameter&> (param);
    // convertFrom0to1 snaps to the parameter's interval on the way. On a switch 0.37 becomes 0,
    // and on a 0 to 1 range with steps of 0.001 a position of 0.12345 becomes 0.123.
    r.setValueNotifyingHost (r.convertTo0to1 (r.convertFrom0to1 (normalised)));
}

// Moves every parameter away from its default so that a load that changes nothing is visible.
void setAllParameters (juce::AudioProcessor& p, float normalised)
{
    for (auto* param : p.getParameters())
        setNear (*param, normalised);
}

juce::MemoryBlock save (juce::AudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// The text starts after the 8 header bytes and ends before the closing zero, hence 9 bytes less
// than the blob: 100 bytes hold 91 bytes of XML. The blob must have at least 9 bytes, or the count
// turns negative.
juce::String xmlTextOf (const juce::MemoryBlock& blob)
{
    return juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 9);
}

// The id must belong to this edition, since the result is a reference. The expectation puts a
// wrong id into the log.
juce::RangedAudioParameter& param (Processor& p, const char* id)
{
    auto* r = p.parameters.getParameter (id);
    EXPECT_NE (r, nullptr) << id;
    return *r;
}

const char* someParameter() { return "frequency"; }
} // namespace

TEST (ParameterState, BlobLayoutIsMagicLengthSingleLineXmlAndZero)
{
    Processor p;
    const auto blob = save (p);
    // This must stop the test, as the unsigned size minus 9 below would wrap round for a shorter
    // blob.
    ASSERT_GT (blob.getSize(), 9u);
    const auto* bytes = static_cast<const unsigned char*> (blob.getData());

    // Read as a little-endian number, these four characters are 0x21324356, the magic that the
    // hand-written blobs below pass.
    EXPECT_EQ (std::string (reinterpret_cast<const char*> (bytes), 4), "VC2!");
    // Built byte by byte, lowest first, so the check does not depend on the byte order of the
    // machine. The bytes 2C 01 00 00 give 0x12C, or 300. Widening to unsigned before the shift
    // keeps a high top byte out of the sign bit.
    const auto length = (std::uint32_t) bytes[4] | ((std::uint32_t) bytes[5] << 8)
                      | ((std::uint32_t) bytes[6] << 16) | ((std::uint32_t) bytes[7] << 24);
    // The length counts the XML alone, neither the 8 header bytes nor the closing zero.
    EXPECT_EQ (length, blob.getSize() - 9);
    EXPECT_EQ (bytes[blob.getSize() - 1], 0);

    const auto xml = xmlTextOf (blob);
    EXPECT_FALSE (xml.containsAnyOf ("\r\n"));
    // This compares text, not parsed attributes, so it also fixes their order, the single space
    // after the declaration and the absence of further attributes on the root.
    const juce::String expectedStart = juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Parameters pluginVersion=\"2.1.1\" variantId=\"")
                                     + edition_fixture::variantId + "\" variantDisplayName=\"" + edition_fixture::displayName
                                     + "\" variantBundleName=\"" + edition_fixture::displayName + "\" variantPluginCode=\""
                                     + edition_fixture::pluginCode + "\" variantAssetSet=\"" + edition_fixture::assetSet + "\">";
    EXPECT_TRUE (xml.startsWith (expectedStart)) << xml;
}

TEST (ParameterState, FreshStateHoldsEveryParameterAtItsDefault)
{
    Processor p;
    const auto xml = juce::parseXML (xmlTextOf (save (p)));
    ASSERT_NE (xml, nullptr);
    int children = 0;
    for (auto* child : xml->getChildWithTagNameIterator ("PARAM"))
    {
        ++children;
        // Looking up by the saved ID makes a child that names no parameter of this edition fail
        // here.
        auto& r = param (p, child->getStringAttribute ("id").toRawUTF8());
        // The blob stores values in the parameter's own range while getDefaultValue is normalised,
        // so the default is converted first.
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"), r.convertFrom0to1 (r.getDefaultValue()))
            << child->getStringAttribute ("id");
    }
    // Without the count, a save that left parameters out would still pass the loop.
    EXPECT_EQ (children, edition_fixture::parameterCount);
}

TEST (ParameterState, RoundTripRestoresEveryValueExactly)
{
    Processor p;
    auto& params = p.getParameters();
    // Stepping by 37 modulo 100 spreads the positions: 0, 0.37, 0.74, 0.11 and so on, with no
    // repeat in the first hundred. Neighbours differ, so a value restored to the wrong parameter
    // is likely to show.
    for (int i = 0; i < params.size(); ++i)
        setNear (*params[i], (float) ((i * 37) % 100) / 100.0f);
    const auto before = snapshotValues (p);
    const auto blob = save (p);

    // Overwrites the live values, so that only the load can bring the old ones back.
    setAllParameters (p, 0.0f);
    p.setStateInformation (blob.getData(), (int) blob.getSize());
    EXPECT_EQ (snapshotValues (p), before);

    // A second instance shows that the blob alone carries the values and nothing is left over from
    // the one that saved.
    Processor fresh;
    fresh.setStateInformation (blob.getData(), (int) blob.getSize());
    EXPECT_EQ (snapshotValues (fresh), before);
}

// The saved root carries pluginVersion, as the layout test shows, so the save has to add it to a
// copy and leave the state behind the parameters alone.
TEST (ParameterState, SaveDoesNotTouchTheLiveTree)
{
    Processor p;
    save (p);
    EXPECT_FALSE (p.parameters.state.hasProperty ("pluginVersion"));
}

// A rejected blob must be rejected as a whole. Each row starts from parameters at 0.3 while the
// loadable payload holds 0.9, so an accepted blob would show.
TEST (ParameterState, IgnoredBlobsChangeNothing)
{
    const juce::String goodXml = juce::String ("<Parameters><PARAM id=\"") + someParameter() + "\" value=\"0.9\"/></Parameters>";
    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
    };
    // The block is taken by value, so only the lambda's own copy shrinks.
    const auto truncated = [] (juce::MemoryBlock b, size_t size) { b.setSize (size); return b; };
    // The rows on size, magic and length wrap XML that would load under a good header, which
    // leaves the header as the only cause for rejection. The later rows have a good header and a
    // bad payload, apart from the random bytes, whose fixed seed gives the same block on each run.
    const std::vector<Case> cases {
        { "empty", {} },
        { "eight bytes", truncated (makeStateBlob (goodXml), 8) },
        { "wrong magic", makeStateBlob (goodXml, 0x21324357) },
        { "length zero", makeStateBlob (goodXml, 0x21324356, 0) },
        { "length negative", makeStateBlob (goodXml, 0x21324356, -5) },
        { "broken xml", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"0.9\"</Parameters>") },
        { "not xml at all", makeStateBlob ("hello") },
        { "root Preset", makeStateBlob ("<Preset><PARAM id=\"frequency\" value=\"0.9\"/></Preset>") },
        { "random bytes", [] { juce::MemoryBlock b (64); juce::Random r (7); r.fillBitsRandomly (b.getData(), b.getSize()); return b; }() },
    };

    for (const auto& c : cases)
    {
        Processor p;
        setAllParameters (p, 0.3f);
        const auto before = snapshotValues (p);
        // The tree is compared as well, because a blob could add properties or children to it
        // without moving a parameter.
        const auto treeBefore = p.parameters.copyState().toXmlString();
        p.setStateInformation (c.blob.getData(), (int) c.blob.getSize());
        EXPECT_EQ (snapshotValues (p), before) << c.name;
        EXPECT_EQ (p.parameters.copyState().toXmlString(), treeBefore) << c.name;
    }

    Processor p;
    const auto before = snapshotValues (p);
    // The size claims 100 bytes, so a check of the size alone would let this through to a null
    // pointer.
    p.setStateInformation (nullptr, 100);
    EXPECT_EQ (snapshotValues (p), before) << "null data";
}

TEST (ParameterState, AcceptedBlobs)
{
    // Each row loads a hand-written blob into an instance whose parameters were all moved to
    // 0.3, then checks the frequency parameter (shared by every edition).
    struct Case
    {
        const char* name;
        juce::MemoryBlock blob;
        // In the parameter's own range, not normalised.
        float expectedFrequency;
    };
    const juce::String xml = "<Parameters><PARAM id=\"frequency\" value=\"0.9\"/></Parameters>";
    // A length field beyond the data does not reject the blob. Numbers are brought into the range
    // and onto its steps: 7 becomes 1, and 0.12345 becomes 0.123. A child without a value gives
    // the default 0.5, not the 0.3 held before the load.
    const std::vector<Case> cases {
        { "root in lower case", makeStateBlob ("<parameters><PARAM id=\"frequency\" value=\"0.9\"/></parameters>"), 0.9f },
        { "length field past the data", makeStateBlob (xml, 0x21324356, 100000), 0.9f },
        { "value clamped to range", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"7\"/></Parameters>"), 1.0f },
        { "value snapped to interval", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"0.12345\"/></Parameters>"), 0.123f },
        { "missing value means default", makeStateBlob ("<Parameters><PARAM id=\"frequency\"/></Parameters>"), 0.5f },
        { "later duplicate wins", makeStateBlob ("<Parameters><PARAM id=\"frequency\" value=\"0.2\"/><PARAM id=\"frequency\" value=\"0.7\"/></Parameters>"), 0.7f },
        { "other edition's blob",
          makeStateBlob (juce::String ("<Parameters pluginVersion=\"2.1.1\" variantId=\"main\" variantDisplayName=\"Jovra2\"><PARAM id=\"frequency\" value=\"0.9\"/><PARAM id=\"")
                         + edition_fixture::foreignParameter + "\" value=\"0.1\"/></Parameters>"),
          0.9f },
    };

    for (const auto& c : cases)
    {
        Processor p;
        setAllParameters (p, 0.3f);
        p.setStateInformation (c.blob.getData(), (int) c.blob.getSize());
        EXPECT_NEAR (param (p, "frequency").convertFrom0to1 (param (p, "frequency").getValue()), c.expectedFrequency, 1e-6) << c.name;
        // Parameters the blob does not mention keep their current values.
        EXPECT_NEAR (param (p, "mix").getValue(), 0.3f, 1e-6) << c.name;
    }
}

TEST (ParameterState, StoredValuesThatAreNoFiniteNumberGiveDefinedValues)
{
    // Each row stores one text as the value of every parameter. Not a number reads as an absent
    // value (the default), and so does a text with no number in it; an infinite value is limited
    // to the range like any other.
    struct Case
    {
        const char* name;
        const char* text;
        float expectedNormalised; // < 0: the parameter's default
    };
    // The extremes are normalised, so -inf expects 0 whatever the range starts at. A leading
    // number counts even with text after it: " 1e9 dB" reads as 1e9 and is limited to the top of
    // the range.
    for (const auto& c : { Case { "nan", "nan", -1.0f }, Case { "negative nan", "-NaN", -1.0f },
                           Case { "inf", "inf", 1.0f }, Case { "minus inf", "-inf", 0.0f },
                           Case { "empty", "", -1.0f }, Case { "white space", "  ", -1.0f },
                           Case { "text", "high", -1.0f }, Case { "lone sign", "-", -1.0f },
                           Case { "lone point", ".", -1.0f }, Case { "infinite with text after", "Infinity", 1.0f },
                           Case { "a number with text after", " 1e9 dB", 1.0f } })
    {
        Processor p;
        setAllParameters (p, 0.3f);
        juce::String xml = "<Parameters>";
        for (auto* r : p.parameters.processor.getParameters())
            xml << "<PARAM id=\"" << dynamic_cast<juce::RangedAudioParameter&> (*r).getParameterID() << "\" value=\""
                << c.text << "\"/>";
        const auto blob = makeStateBlob (xml + "</Parameters>");
        p.setStateInformation (blob.getData(), (int) blob.getSize());

        for (auto* param : p.getParameters())
        {
            auto& r = dynamic_cast<juce::RangedAudioParameter&> (*param);
            // Normalised values lie between 0 and 1, which leaves -1 free to stand for the
            // default.
            const auto expected = c.expectedNormalised < 0.0f ? r.getDefaultValue() : c.expectedNormalised;
            EXPECT_FLOAT_EQ (r.getValue(), expected) << c.name << " " << r.getParameterID();
            // The raw value is a separate atomic in the parameter's own range, so it is checked
            // apart from the normalised one.
            EXPECT_TRUE (std::isfinite (p.parameters.getRawParameterValue (r.getParameterID())->load()))
                << c.name << " " << r.getParameterID();
        }
    }
}

TEST (ParameterState, ASaveAfterValuesThatCountAsAbsentCarriesEveryValue)
{
    // A fresh instance holds the defaults, so loading these changes no parameter and the
    // value-tree state has nothing of its own to write back: the loader must have put the
    // defaults in place of what it set aside.
    for (const juce::String stored : { " value=\"\"", " value=\"high\"", " value=\"nan\"", "" })
    {
        Processor p;
        juce::String xml = "<Parameters>";
        for (auto* r : p.getParameters())
            xml << "<PARAM id=\"" << dynamic_cast<juce::RangedAudioParameter&> (*r).getParameterID() << "\"" << stored << "/>";
        const auto blob = makeStateBlob (xml + "</Parameters>");
        p.setStateInformation (blob.getData(), (int) blob.getSize());

        const auto saved = juce::parseXML (xmlTextOf (save (p)));
        ASSERT_NE (saved, nullptr) << stored;
        // Indexing the map with an ID that was not saved yields an empty string, which the check
        // for non-empty text below then reports.
        std::map<juce::String, juce::String> savedValues;
        for (auto* child : saved->getChildWithTagNameIterator ("PARAM"))
        {
            EXPECT_TRUE (child->hasAttribute ("value")) << stored << " " << child->toString();
            savedValues[child->getStringAttribute ("id")] = child->getStringAttribute ("value");
        }

        for (auto* param : p.getParameters())
        {
            auto& r = dynamic_cast<juce::RangedAudioParameter&> (*param);
            const auto& text = savedValues[r.getParameterID()];
            // The letter e and the minus sign are let through for exponents such as 1e-05; "nan"
            // and "high" still fail.
            EXPECT_TRUE (text.isNotEmpty() && text.containsOnly ("0123456789.-e")) << stored << " " << r.getParameterID() << ": " << text;
            // Exact on purpose: the saved text must have enough digits to read back as the same
            // float.
            EXPECT_EQ ((float) text.getDoubleValue(), r.convertFrom0to1 (r.getValue())) << stored << " " << r.getParameterID();
            EXPECT_FLOAT_EQ (r.getValue(), r.getDefaultValue()) << stored << " " << r.getParameterID();
        }
    }
}

TEST (ParameterState, UnknownContentSurvivesAndTheLoadingEditionTagsTheNextSave)
{
    Processor p;
    // The unknown parameter and the Extra element stand before mix, so the load has to get past
    // them to reach it.
    const auto foreign = makeStateBlob (
        juce::String ("<Parameters variantId=\"main\" custom=\"kept\"><PARAM id=\"") + edition_fixture::foreignParameter
        + "\" value=\"0.25\"/><Extra note=\"x\"/><PARAM id=\"mix\" value=\"0.4\"/></Parameters>");
    p.setStateInformation (foreign.getData(), (int) foreign.getSize());

    const auto saved = juce::parseXML (xmlTextOf (save (p)));
    ASSERT_NE (saved, nullptr);
    // The descriptor attributes are rewritten on saving, while an attribute the save does not own,
    // such as custom, passes through.
    EXPECT_EQ (saved->getStringAttribute ("variantId"), edition_fixture::variantId);
    EXPECT_EQ (saved->getStringAttribute ("custom"), "kept");
    EXPECT_NE (saved->getChildByName ("Extra"), nullptr);
    bool foreignKept = false;
    for (auto* child : saved->getChildWithTagNameIterator ("PARAM"))
        foreignKept |= child->getStringAttribute ("id") == edition_fixture::foreignParameter;
    EXPECT_TRUE (foreignKept);
    EXPECT_NEAR (param (p, "mix").getValue(), 0.4f, 1e-6);
}

TEST (PluginVariant, ConcurrentFirstCallersShareOneRecord)
{
    // Each thread writes a slot of its own, so the array needs no lock.
    const jovra::PluginVariant* seen[8] {};
    std::vector<std::thread> threads;
    // s is a reference to an array element, so capturing it by reference binds the element and not
    // the loop variable, which changes with each turn.
    for (auto& s : seen)
        threads.emplace_back ([&s] { s = &jovra::getPluginVariant(); });
    // Joining comes before the slots are read; it also makes the writes of the threads visible
    // here.
    for (auto& t : threads)
        t.join();
    // Equal addresses prove one shared object, which equal contents would not.
    for (auto* s : seen)
        EXPECT_EQ (s, seen[0]);

    const auto& v = *seen[0];
    EXPECT_EQ (v.id, edition_fixture::variantId);
    EXPECT_EQ (v.displayName, edition_fixture::displayName);
    EXPECT_EQ (v.bundleName, edition_fixture::displayName);
    EXPECT_EQ (v.pluginCode, edition_fixture::pluginCode);
    EXPECT_EQ (v.assetSet, edition_fixture::assetSet);
    EXPECT_EQ (v.width, edition_fixture::editorWidth);
    EXPECT_EQ (v.height, edition_fixture::editorHeight);
    juce::StringArray expectedFeatures;
    for (const auto* feature : edition_fixture::features)
        expectedFeatures.add (feature);
    // StringArray compares element by element, so the order of the features counts too.
    EXPECT_EQ (v.features, expectedFeatures);

    Processor p;
    EXPECT_EQ (p.getName(), v.displayName);
}
