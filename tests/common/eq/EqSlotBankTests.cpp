/*
 * Checks where a slot bank comes from and how a filter type finds its slot. Most cases go through
 * loadEqSlotBank: an accepted file is applied on top of the plain defaults, while a missing,
 * unreadable or refused one leads to the built-in bank. Other tests look at the built-in text
 * itself and at the bank the module holds from load time. The fixture class writes awkward files
 * into a temporary directory of its own and expects the same fallback from them.
 */
#include "EqSlotExpectations.h"
#include "eq/EqSlotBank.h"
#include "eq/EqSlotBankFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#if JUCE_LINUX || JUCE_MAC
 #include <sys/stat.h>
#endif

namespace jovra
{
namespace
{

// Builds a path without checking that anything is there, which the row for a missing file relies
// on. An empty name gives the "banks" directory itself.
juce::File bankFixture (const char* name)
{
    return juce::File (JOVRA_TEST_FIXTURES_DIR).getChildFile ("banks").getChildFile (name);
}

// The default bank with some slots renamed. Indices count from 0 and must lie inside the bank,
// whereas the default names count from 1.
EqSlotBank defaultsWithNames (std::initializer_list<std::pair<size_t, const char*>> names)
{
    auto bank = makeDefaultEqSlotBank();

    for (const auto& [index, name] : names)
        bank[index].uiName = name;

    return bank;
}

TEST (EqSlotBank, DefaultBank)
{
    const auto bank = makeDefaultEqSlotBank();

    for (size_t i = 0; i < bank.size(); ++i)
    {
        // A default-constructed slot supplies the expected value of each field except the name.
        EqSlot expected;
        expected.uiName = "Slot " + juce::String ((int) i + 1);
        SCOPED_TRACE (expected.uiName.toStdString());
        test::expectSameSlot (bank[i], expected);
    }
}

TEST (EqSlotBank, WithoutABankFileTheBuiltInBankApplies)
{
    // An empty juce::File stands for "no location".
    test::expectSameBank (loadEqSlotBank (juce::File()), test::builtInBankTable());
}

TEST (EqSlotBank, BuiltInTextDescribesItselfAndWritesEveryKeyWithPrefixedFrames)
{
    const auto root = juce::JSON::parse (builtInEqSlotBankText());
    EXPECT_EQ (root["format"].toString().toStdString(), "J_EQMorph_Authoring_Bank");
    EXPECT_EQ (static_cast<int> (root["version"]), 2);

    // getArray gives null when the value is not an array, hence the fatal check before it is used.
    // The pointer leads into root, so root has to stay alive during the loop.
    const auto* slots = root["slots"].getArray();
    ASSERT_NE (slots, nullptr);
    ASSERT_EQ (slots->size(), numEqSlots);

    const char* keys[] = { "uiName", "frameA", "frameB", "bakedMorph", "frameAGainDb", "frameAReso",
                           "frameBGainDb", "frameBReso", "bakedDrive", "bakedSplitHz", "bakedTrimDb" };

    for (int i = 0; i < slots->size(); ++i)
    {
        SCOPED_TRACE ("entry " + std::to_string (i));
        const auto& entry = slots->getReference (i);

        // Checked on the JSON itself, because after loading a missing key would be hidden by the
        // slot's default value.
        for (const auto* key : keys)
            EXPECT_TRUE (entry.hasProperty (key)) << key;

        // The parser takes frame names with or without the J, so comparing loaded banks could not
        // reveal a missing prefix.
        EXPECT_TRUE (entry["frameA"].toString().startsWith ("J"));
        EXPECT_TRUE (entry["frameB"].toString().startsWith ("J"));
    }
}

TEST (EqSlotBank, ModuleBankIsBuiltAtLoadFromTheConfiguredLocation)
{
    ASSERT_NE (eqSlots, nullptr);
    // The raw pointer and the accessor must lead to the same storage, so that code using either
    // one sees the same slots.
    EXPECT_EQ (eqSlots, getEqSlotBank().data());
    EXPECT_EQ (&getEqSlotBank(), &getEqSlotBank());
    // Loads the configured file a second time, so the comparison assumes that it has not changed
    // since the module was loaded.
    test::expectSameBank (getEqSlotBank(), loadEqSlotBank (configuredEqSlotBankFile()));

    // The exact contents are known in advance only when no location is configured.
    if (configuredEqSlotBankFile() == juce::File())
        test::expectSameBank (getEqSlotBank(), test::builtInBankTable());
}

TEST (EqSlotBank, FilterTypeLookup)
{
    struct Row
    {
        int type;
        bool isEq;
        int slot;
    };

    // Types 4 to 11 are the EQ types and map to slot type - 4, so 7 gives slot 3. Any other type
    // also gives slot 0, which means the index alone cannot tell type 4 from a type that is not
    // EQ.
    const Row rows[] = {
        { INT_MIN, false, 0 }, { -1, false, 0 }, { 0, false, 0 }, { 3, false, 0 }, { 4, true, 0 },
        { 7, true, 3 }, { 11, true, 7 }, { 12, false, 0 }, { 15, false, 0 }, { INT_MAX, false, 0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE ("type " + std::to_string (row.type));
        EXPECT_EQ (isEqMorphFilterType (row.type), row.isEq);
        EXPECT_EQ (eqSlotIndexForFilterType (row.type), row.slot);
        // Compares addresses: the lookup must refer into the module's bank and not to a copy.
        EXPECT_EQ (&getEqSlotForFilterType (row.type), &getEqSlotBank()[(size_t) row.slot]);
    }
}

TEST (EqSlotBank, BankFiles)
{
    // Mirrors valid.json by hand, so the two have to change together. Slots the file does not
    // mention keep plain defaults; index 2 stays "Slot 3".
    auto valid = defaultsWithNames ({ { 0, "Fixture One" }, { 1, "Fixture Two" }, { 3, "Fixture Four" } });
    valid[0].frameA = EqFrameType::HighShelf;
    valid[0].frameB = EqFrameType::LowPeak;
    valid[0].bakedMorph = 0.25f;
    valid[0].bakedTrimDb = -3.0f;
    valid[3] = test::makeSlot ("Fixture Four", EqFrameType::LowShelf, EqFrameType::HighPeak, 0.5f,
                               -4.5f, 2.0f, 6.0f, 0.5f, 0.2f, 3000.0f, 1.5f);

    struct Row
    {
        const char* name;
        juce::File file;
        EqSlotBank expected;
    };

    // The empty array marks the border between the two outcomes. It is a valid text that sets
    // nothing, so the plain defaults remain, and the built-in bank comes in only when the text is
    // refused or cannot be read.
    const std::vector<Row> rows = {
        { "valid file replaces the built-in text", bankFixture ("valid.json"), valid },
        { "empty array keeps the plain defaults", bankFixture ("empty-array.json"), makeDefaultEqSlotBank() },
        { "not JSON", bankFixture ("not-json.txt"), test::builtInBankTable() },
        { "root without slots", bankFixture ("no-slots.json"), test::builtInBankTable() },
        { "slots as an object", bankFixture ("slots-object.json"), test::builtInBankTable() },
        { "no file there", bankFixture ("missing.json"), test::builtInBankTable() },
        { "a directory there", bankFixture (""), test::builtInBankTable() },
        { "no location", juce::File(), test::builtInBankTable() },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        test::expectSameBank (loadEqSlotBank (row.file), row.expected);
    }
}

// Files made on the spot: what a broken or hostile file at the configured location does.
class EqSlotBankHostileFile : public testing::Test
{
protected:
    juce::File fileNamed (const char* name) const { return directory.getChildFile (name); }

    // This only chooses an unused name; the directory exists once SetUp has run. googletest builds
    // a new fixture object for each test, so tests do not share files.
    juce::File directory = juce::File::createTempFile ("jovra-banks");

    // A fatal failure here keeps the test body from running without its directory.
    void SetUp() override { ASSERT_TRUE (directory.createDirectory().wasOk()); }
    void TearDown() override { directory.deleteRecursively(); }
};

TEST_F (EqSlotBankHostileFile, OversizedFileIsNotRead)
{
    const auto file = fileNamed ("huge.json");
    const juce::String entry ("[ { \"uiName\": \"Huge\" } ]");
    // The padding alone fills the limit, so the entry in front pushes the file over it. With the
    // entry first, a reader that merely cut the text at the limit would still find "Huge" and fail
    // the test.
    const auto padding = juce::String::repeatedString (" ", (int) maximumEqSlotBankFileBytes);
    ASSERT_TRUE (file.replaceWithText (entry + padding));

    EXPECT_TRUE (readEqSlotBankFile (file).isEmpty());
    test::expectSameBank (loadEqSlotBank (file), test::builtInBankTable());

    // The same text just inside the limit is read.
    ASSERT_TRUE (file.replaceWithText (entry + padding.substring (entry.length())));
    // Cutting the padding by the entry's length gives a file of exactly the limit, which shows
    // that the limit itself is allowed.
    EXPECT_EQ (file.getSize(), maximumEqSlotBankFileBytes);
    EXPECT_EQ (loadEqSlotBank (file)[0].uiName.toStdString(), "Huge");
}

TEST_F (EqSlotBankHostileFile, BinaryAndOddlyEncodedFiles)
{
    std::vector<juce::uint8> noise (4096);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    juce::Random random (1234);

    for (auto& byte : noise)
        byte = (juce::uint8) random.nextInt (256);

    const auto binary = fileNamed ("binary.json");
    ASSERT_TRUE (binary.replaceWithData (noise.data(), noise.size()));
    test::expectSameBank (loadEqSlotBank (binary), test::builtInBankTable());

    const auto empty = fileNamed ("empty.json");
    ASSERT_TRUE (empty.create().wasOk());
    test::expectSameBank (loadEqSlotBank (empty), test::builtInBankTable());

    // A UTF-8 byte-order mark is skipped; bytes that are not UTF-8 read as Windows-1252.
    const auto withBom = fileNamed ("bom.json");
    const char bomText[] = "\xef\xbb\xbf[ { \"uiName\": \"Marked\" } ]";
    // The size leaves out the terminating zero of the literal.
    ASSERT_TRUE (withBom.replaceWithData (bomText, sizeof (bomText) - 1));
    EXPECT_EQ (loadEqSlotBank (withBom)[0].uiName.toStdString(), "Marked");

    const auto latin = fileNamed ("latin.json");
    // A lone 0xe9 followed by a quote is not valid UTF-8. Read as Windows-1252 it is é, which is
    // c3 a9 in UTF-8.
    const char latinText[] = "[ { \"uiName\": \"Caf\xe9\" } ]";
    ASSERT_TRUE (latin.replaceWithData (latinText, sizeof (latinText) - 1));
    EXPECT_EQ (loadEqSlotBank (latin)[0].uiName.toStdString(), "Caf\xc3\xa9");
}

TEST_F (EqSlotBankHostileFile, DeeplyNestedFile)
{
    const auto file = fileNamed ("nested.json");
    // The brackets balance, so depth is the only thing against this text. A stack overflow would
    // end the whole test program and not just fail this case.
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("[", 500000)
                                       + juce::String::repeatedString ("]", 500000)));
    test::expectSameBank (loadEqSlotBank (file), test::builtInBankTable());
}

#if JUCE_LINUX || JUCE_MAC
TEST_F (EqSlotBankHostileFile, PipeAtTheLocationDoesNotBlock)
{
    const auto pipe = fileNamed ("pipe.json");
    // Opening a named pipe for reading normally waits until something opens it for writing, and
    // nothing here does. A loader that opened it would hang the test.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // Shows that existsAsFile accepts a pipe, so that check alone does not keep the loader from
    // opening it.
    ASSERT_TRUE (pipe.existsAsFile());
    test::expectSameBank (loadEqSlotBank (pipe), test::builtInBankTable());
}
#endif

} // namespace
} // namespace jovra
