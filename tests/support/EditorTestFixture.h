#pragma once

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <map>
#include <memory>
#include <vector>

namespace test_support
{

/** A raw parameter value: a float's own value, a bool's 0 or 1, a choice's index. */
struct RawSetting
{
    const char* id;
    float raw;
};

/** A processor with the editor its createEditor() makes, deleted the way a host does it (the
    processor is told before the editor goes). Parameters are set by raw value. */
template <typename Processor, typename Editor>
class EditorTestFixture : public ::testing::Test
{
protected:
    void SetUp() override { openEditor(); }
    void TearDown() override { closeEditor(); }

    void openEditor()
    {
        auto* created = processor.createEditor();
        editor.reset (dynamic_cast<Editor*> (created));
        ASSERT_NE (editor, nullptr) << "createEditor() must build the edition's editor";
    }

    void closeEditor()
    {
        if (editor == nullptr)
            return;
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = processor.parameters.getParameter (id);
        if (p == nullptr)
            ADD_FAILURE() << "no parameter " << id;
        return *p;
    }

    void setRaw (const char* id, float raw)
    {
        auto& p = parameter (id);
        p.setValueNotifyingHost (p.convertTo0to1 (raw));
    }

    void apply (const std::vector<RawSetting>& settings)
    {
        for (const auto& s : settings)
            setRaw (s.id, s.raw);
    }

    float raw (const char* id) { return processor.parameters.getRawParameterValue (id)->load(); }

    /** Puts a value the parameter's range would never produce (a NaN from a host) into its raw
        value, as JUCE's float ranges let it through. */
    void forceRawValue (const char* id, float value)
    {
        auto& p = parameter (id);
        p.setValue (value);
        p.sendValueChangedMessageToListeners (value);
    }

    /** Every parameter's normalised value, by identifier. */
    std::map<juce::String, float> normalisedValues()
    {
        std::map<juce::String, float> values;
        for (auto* p : processor.getParameters())
            if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p))
                values[withId->paramID] = p->getValue();
        return values;
    }

    juce::Image snapshot (float scale = 1.0f)
    {
        return editor->createComponentSnapshot (editor->getLocalBounds(), true, scale);
    }

    Processor processor;
    std::unique_ptr<Editor> editor;
};

} // namespace test_support
