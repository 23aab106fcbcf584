/*
 * Opens the editor of each hosted bundle in a window on a virtual X display and checks its size,
 * that it paints, and that it survives repeated opening while parameters change. Each EditorCase
 * passes through HostedEditor, which needs the display running before it creates the plug-in
 * instance. The tests then open that instance through a local OpenEditor, so the window is gone
 * before the fixture releases the instance.
 */
#include "HostedPlugin.h"
#include "MessagePump.h"
#include "ScreenGrab.h"
#include "VirtualDisplay.h"

#include <atomic>
#include <set>
#include <thread>

namespace
{
struct EditorCase
{
    const char* edition;
    int width, height;
};

void PrintTo (const EditorCase& c, std::ostream* os) { *os << c.edition; }

const host::Edition* findEdition (const char* name)
{
    // Compares text, not pointers; the result points into a static list and stays valid until the
    // process exits.
    for (const auto& e : host::builtEditions())
        if (juce::String (e.name) == name)
            return &e;
    return nullptr;
}

// One Xvfb per test process, started before the first window exists.
host::VirtualDisplay& display()
{
    static host::VirtualDisplay instance;
    // Statics initialise in order, so the handler goes in after the display is constructed, and
    // once only.
    static const bool handlerInstalled = (host::ignoreXErrors(), true);
    juce::ignoreUnused (handlerInstalled);
    return instance;
}

/** Opens a plug-in's editor the way a host does: asks the instance for it and puts it in a
    top-level window on the (virtual) desktop. */
struct OpenEditor
{
    explicit OpenEditor (juce::AudioPluginInstance& instance)
    {
        host::ignoreXErrors();
        editor.reset (instance.createEditorIfNeeded());
        host::ignoreXErrors();
        if (editor == nullptr)
            return;
        // Taken before the window exists, so the tests see the size the editor chose; it stays 0 x
        // 0 when no editor was created.
        size = { editor->getWidth(), editor->getHeight() };
        editor->setTopLeftPosition (40, 40);
        editor->addToDesktop (0);
        editor->setSize (size.x, size.y);
        editor->setVisible (true);
    }

    ~OpenEditor()
    {
        if (editor == nullptr)
            return;
        // Messages are pumped after hiding and again after deletion, so that work queued by either
        // step runs while the instance still exists.
        editor->setVisible (false);
        host::pumpMessages (5);
        editor.reset();
        host::pumpMessages (5);
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::Point<int> size;
};

class HostedEditor : public testing::TestWithParam<EditorCase>
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion here keeps the test body from running, so the tests can use
        // the instance unchecked.
        if (! display().isRunning())
            GTEST_SKIP() << "Xvfb could not be started";
        edition = findEdition (GetParam().edition);
        ASSERT_NE (edition, nullptr);
        instance = host::instantiate (*edition);
        ASSERT_NE (instance, nullptr);
    }

    const host::Edition* edition = nullptr;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace

TEST_P (HostedEditor, OpensAtItsSizeAndDrawsItsPanel)
{
    OpenEditor open (*instance);
    ASSERT_NE (open.editor, nullptr);
    EXPECT_EQ (open.size, juce::Point<int> (GetParam().width, GetParam().height));
    host::pumpMessages (600);

    const auto position = open.editor->getScreenPosition();
    const auto pixels = host::grabScreen (position.x, position.y, GetParam().width, GetParam().height);
    // The indexing below relies on this count: pixels lie row by row, so at width 723 the point
    // (10, 2) is element 2 * 723 + 10 = 1456.
    ASSERT_EQ (pixels.size(), (size_t) (GetParam().width * GetParam().height));

    // A panel with artwork, captions, knobs and an LCD has many colours; a window that
    // stayed blank or black has one or two.
    std::set<std::uint32_t> colours (pixels.begin(), pixels.end());
    EXPECT_GT (colours.size(), 50u);

    juce::Image shot (juce::Image::ARGB, GetParam().width, GetParam().height, false);
    for (int y = 0; y < GetParam().height; ++y)
        for (int x = 0; x < GetParam().width; ++x)
            shot.setPixelAt (x, y, juce::Colour (pixels[(size_t) (y * GetParam().width + x)]));
    juce::File (JOVRA_SNAPSHOT_DIR).createDirectory();
    juce::FileOutputStream out (juce::File (JOVRA_SNAPSHOT_DIR).getChildFile (juce::String ("hosted-") + GetParam().edition + ".png"));
    // JUCE opens an existing file at its end, so an earlier snapshot has to be cut away first.
    out.setPosition (0);
    out.truncate();
    juce::PNGImageFormat().writeImageToStream (shot, out);
}

TEST_P (HostedEditor, ReopensFiftyTimesWhileParametersAreAutomated)
{
    std::atomic<bool> running { true };
    const auto params = host::ownParameters (*instance);
    std::thread automation ([&] {
        juce::Random random (42);
        while (running)
        {
            for (auto* p : params)
                p->setValue (random.nextFloat());
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    });

    for (int i = 0; i < 50; ++i)
    {
        OpenEditor open (*instance);
        ASSERT_NE (open.editor, nullptr) << i;
        EXPECT_EQ (open.size, juce::Point<int> (GetParam().width, GetParam().height)) << i;
        // Rounds 0, 10, 20, 30 and 40 get the long wait, the other 45 close early.
        host::pumpMessages (i % 10 == 0 ? 150 : 20); // long enough for the display timer to fire
    }
    // Any timer of a destroyed editor would fire here.
    host::pumpMessages (300);

    // Stopped only after the last pump, and joined before the parameters it writes to go away.
    running = false;
    automation.join();
}

INSTANTIATE_TEST_SUITE_P (Bundles, HostedEditor,
                          testing::Values (EditorCase { "JovraGarvo2", 1200, 450 }, EditorCase { "Jovra2", 1200, 344 },
                                          EditorCase { "JovraVesk2", 723, 342 }),
                          [] (const testing::TestParamInfo<EditorCase>& info) { return std::string (info.param.edition); });
