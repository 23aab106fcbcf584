#pragma once

#include "../../common/ui/LcdTestSupport.h"

#include "editor/JovraVeskEditor.h"
#include "JovraVeskProcessor.h"
#include "ui/LEDComponent.h"

#include <memory>

namespace jovra::test
{

/** A Vesk processor with its editor, created in process (no window) and torn down the way a
    host does it: the processor is told before the editor goes. */
class VeskEditorTest : public ::testing::Test
{
protected:
    VeskEditorTest()
    {
        // getComponentAt only finds children of a visible component.
        editor->setVisible (true);
    }

    ~VeskEditorTest() override
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = processor.parameters.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    float raw (const char* id) { return processor.parameters.getRawParameterValue (id)->load(); }

    void set (const char* id, float normalised) { parameter (id).setValueNotifyingHost (normalised); }

    /** The topmost child at a point of the editor, when it is of the given type. */
    template <typename ComponentType>
    ComponentType* componentAt (int x, int y)
    {
        return dynamic_cast<ComponentType*> (editor->getComponentAt (x, y));
    }

    /** Presses and releases the mouse at a point of the editor, as the user would. */
    void clickAt (int x, int y)
    {
        auto* target = editor->getComponentAt (x, y);
        ASSERT_NE (target, nullptr);
        const auto local = target->getLocalPoint (editor.get(), juce::Point<int> (x, y)).toFloat();
        click (*target, local);
    }

    // Centres of the row's lamps: columns 0..3 are the filter types, 8 the smoothing switch.
    static juce::Point<int> lampCentre (int column) { return { 168 + 60 * column, 245 }; }

    DotMatrixLCD* lcd() { return componentAt<DotMatrixLCD> (368, 110); }
    LEDComponent* lamp (int column) { return componentAt<LEDComponent> (lampCentre (column).x, lampCentre (column).y); }

    JovraVeskProcessor processor;
    std::unique_ptr<JovraVeskEditor> editor = std::make_unique<JovraVeskEditor> (processor);
};

} // namespace jovra::test
