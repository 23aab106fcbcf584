#include "EditionFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

// What a host or a saved project observes of this edition, reduced to fingerprints and compared
// with the ones recorded in tests/fixtures/observable/: the parameter set in full (order,
// identifiers, names, ranges, defaults, version hints, choice texts), the saved state blob byte for
// byte, and the editor's pixels for three sets of values. A change that is not meant to be seen
// must leave every line as it is. To record the fingerprints afresh (only for an intended change),
// run the test with JOVRA_RECORD_OBSERVABLE=1 and commit the file it writes.
namespace
{
using Fingerprints = std::map<juce::String, juce::String>;

struct Fnv64
{
    std::uint64_t hash = 0xcbf29ce484222325ull;

    void add (const void* data, size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*> (data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    }

    void add (const juce::String& text) { add (text.toRawUTF8(), text.getNumBytesAsUTF8()); }

    juce::String text() const { return juce::String::toHexString ((juce::int64) hash).paddedLeft ('0', 16); }
};

juce::String parameterSetText (juce::AudioProcessor& processor)
{
    juce::String text;
    for (auto* p : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
        if (ranged == nullptr)
            continue;
        const auto& range = ranged->getNormalisableRange();
        text << ranged->getParameterID() << '|' << ranged->getName (100) << '|' << ranged->getVersionHint() << '|'
             << juce::String (range.start, 6) << '|' << juce::String (range.end, 6) << '|' << juce::String (range.interval, 6)
             << '|' << juce::String (ranged->getDefaultValue(), 6) << '|' << ranged->getNumSteps() << '|'
             << ranged->getAllValueStrings().joinIntoString (",") << '|' << ranged->getLabel() << '\n';
    }
    return text;
}

// A fixed, non-default value for every parameter: a golden-ratio walk over the normalised range.
void setPattern (juce::AudioProcessor& processor, double start, double step)
{
    auto index = 0;
    for (auto* p : processor.getParameters())
    {
        const auto value = std::fmod (start + step * index++, 1.0);
        p->setValueNotifyingHost ((float) value);
    }
}

juce::String imageHash (const juce::Image& image)
{
    Fnv64 fnv;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto argb = pixels.getPixelColour (x, y).getARGB();
            fnv.add (&argb, sizeof (argb));
        }
    return juce::String (image.getWidth()) + "x" + juce::String (image.getHeight()) + " " + fnv.text();
}

juce::String editorHash (edition_fixture::Processor& processor)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    processor.editorBeingDeleted (editor.get());
    return imageHash (image);
}

Fingerprints measure()
{
    Fingerprints prints;

    edition_fixture::Processor processor;
    Fnv64 parameterSet;
    parameterSet.add (parameterSetText (processor));
    prints["parameters"] = parameterSet.text();

    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    Fnv64 defaults;
    defaults.add (blob.getData(), blob.getSize());
    prints["state.defaults"] = juce::String (blob.getSize()) + " " + defaults.text();
    prints["editor.defaults"] = editorHash (processor);

    setPattern (processor, 0.37, 0.6180339887);
    processor.getStateInformation (blob);
    Fnv64 moved;
    moved.add (blob.getData(), blob.getSize());
    prints["state.pattern1"] = juce::String (blob.getSize()) + " " + moved.text();
    prints["editor.pattern1"] = editorHash (processor);

    setPattern (processor, 0.81, 0.2917);
    prints["editor.pattern2"] = editorHash (processor);

    return prints;
}

juce::File fixtureFile()
{
    return juce::File (JOVRA_TEST_FIXTURES_DIR).getChildFile ("observable").getChildFile (juce::String (edition_fixture::variantId) + ".txt");
}

juce::String asText (const Fingerprints& prints)
{
    juce::String text;
    for (const auto& [key, value] : prints)
        text << key << ' ' << value << '\n';
    return text;
}
} // namespace

TEST (ObservableFingerprint, ParametersStateAndEditorPixelsAreAsRecorded)
{
    const auto measured = asText (measure());
    const auto file = fixtureFile();

    if (juce::SystemStats::getEnvironmentVariable ("JOVRA_RECORD_OBSERVABLE", {}) == "1")
    {
        file.getParentDirectory().createDirectory();
        ASSERT_TRUE (file.replaceWithText (measured, false, false, "\n"));
        GTEST_SKIP() << "recorded " << file.getFullPathName();
    }

    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
    EXPECT_EQ (measured.toStdString(), file.loadFileAsString().toStdString());
}
