/*
 * Applies small JSON texts to an EQ slot bank and checks which are refused, which slot an entry
 * reaches, and how its names, frames and numbers convert. Most tests wrap one value in a text,
 * pass it through parsed(), which starts from the default bank, and compare the resulting slots
 * with a table of expected values. The tests for refused texts and for absent keys call the parser
 * directly, because they need a bank that already differs from the defaults.
 */
#include "EqSlotExpectations.h"
#include "eq/EqSlotBankJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jovra
{
namespace
{

using F = EqFrameType;

// A default bank with the text applied; the text must be a valid bank text.
EqSlotBank parsed (const std::string& text)
{
    // The parser changes a bank in place, so a key the text leaves out shows its default value in
    // the result.
    auto bank = makeDefaultEqSlotBank();
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a
    // refusal the caller still gets a bank, and the text is printed with the failure.
    EXPECT_TRUE (parseEqSlotBankJson (juce::String::fromUTF8 (text.c_str()), bank)) << text;
    return bank;
}

// Balanced empty arrays inside each other: depth 2 gives "[[]]".
std::string nested (int depth)
{
    return std::string ((size_t) depth, '[') + std::string ((size_t) depth, ']');
}

TEST (EqSlotBankJson, FrameNames)
{
    struct Row
    {
        const char* name;
        F current;
        F expected;
    };

    // Where a name must be recognised, current differs from expected, so returning current cannot
    // pass for a match. In the other rows the two are equal: an unknown name keeps the current
    // type. Case and outer blanks do not matter and one leading J is dropped, but "JJPeak" still
    // has a J left over and "J Peak" has a blank inside.
    const Row rows[] = {
        { "JPeak", F::HighShelf, F::Peak },
        { "Peak", F::HighShelf, F::Peak },
        { "JLowPeak", F::Peak, F::LowPeak },
        { "highpeak", F::Peak, F::HighPeak },
        { "  jlowshelf  ", F::Peak, F::LowShelf },
        { "HIGHSHELF", F::Peak, F::HighShelf },
        { "\tJHighShelf\n", F::Peak, F::HighShelf },
        { "Shelf", F::LowPeak, F::LowPeak },
        { "J Peak", F::LowPeak, F::LowPeak },
        { "JJPeak", F::LowPeak, F::LowPeak },
        { "3", F::HighPeak, F::HighPeak },
        { "", F::LowShelf, F::LowShelf },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (std::string ("\"") + row.name + "\"");
        EXPECT_EQ (eqFrameTypeFromName (row.name, row.current), row.expected);
    }
}

TEST (EqSlotBankJson, TextsThatAreNotBankTextsLeaveTheBankUntouched)
{
    struct Row
    {
        const char* name;
        std::string text;
    };

    // Valid JSON is not enough: the root must be an array or an object whose "slots" is an array,
    // so 42 is refused too. The deep rows go far beyond what a parser that recurses per bracket
    // could be expected to survive, so depth has to be judged before descending.
    const std::vector<Row> rows = {
        { "empty", "" },
        { "blank", " \n\t " },
        { "not JSON", "slots: none" },
        { "truncated array", "[ { \"uiName\": \"X\" }" },
        { "number root", "42" },
        { "string root", "\"slots\"" },
        { "object without slots", "{ \"format\": \"J_EQMorph_Authoring_Bank\", \"version\": 2 }" },
        { "slots is an object", "{ \"slots\": { \"uiName\": \"X\" } }" },
        { "slots is a number", "{ \"slots\": 3 }" },
        { "slots is null", "{ \"slots\": null }" },
        { "slots key in another case", "{ \"Slots\": [ { \"uiName\": \"X\" } ] }" },
        { "nested one level too deep", nested (maximumEqSlotBankJsonDepth + 1) },
        { "nested a hundred thousand deep", nested (100000) },
        { "unterminated deep nesting", std::string (200000, '[') },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto bank = makeDefaultEqSlotBank();
        // Moves the bank away from the defaults, so that a parser which resets the bank before it
        // refuses the text is caught as well.
        bank[0].uiName = "Untouched";
        bank[0].bakedMorph = 0.125f;
        const auto before = bank;

        EXPECT_FALSE (parseEqSlotBankJson (juce::String::fromUTF8 (row.text.c_str()), bank));
        test::expectSameBank (bank, before);
    }
}

TEST (EqSlotBankJson, NestingUpToTheLimitAndBracketsInsideStringsAreAccepted)
{
    // The outermost array holds just another array, which is no slot entry and is skipped. The
    // text is therefore accepted and changes nothing.
    const auto bank = parsed (nested (maximumEqSlotBankJsonDepth));
    test::expectSameBank (bank, makeDefaultEqSlotBank());

    // A thousand opening brackets that are never closed. They are text inside a string and must
    // not count as nesting.
    const auto brackets = std::string (500, '[') + std::string (500, '{');
    EXPECT_EQ (parsed ("[ { \"uiName\": \"" + brackets + "\" } ]")[0].uiName.toStdString(), brackets);
    // Single quotes delimit strings as well, so the depth count has to know both kinds of quote.
    EXPECT_EQ (parsed ("[ { \"uiName\": '" + brackets + "' } ]")[0].uiName.toStdString(), brackets);
    // The escaped quote does not end the string. A count that took it for the end would see the
    // brackets after it as real nesting.
    EXPECT_EQ (parsed ("[ { \"uiName\": \"\\\"" + brackets + "\" } ]")[0].uiName.toStdString(), "\"" + brackets);
}

TEST (EqSlotBankJson, ValidTextsWithNothingToApplyKeepTheDefaults)
{
    // Elements that are not objects are skipped without making the text invalid. Unknown keys are
    // ignored, and since keys are case-sensitive, "UiName" and "bakedmorph" are unknown.
    const std::vector<std::string> texts = {
        "[]",
        "{ \"slots\": [] }",
        "[ 1, \"two\", [ 3 ], null, true ]",
        "[ { \"UiName\": \"wrong case\", \"bakedmorph\": 1, \"colour\": \"red\" } ]",
    };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text);
        test::expectSameBank (parsed (text), makeDefaultEqSlotBank());
    }
}

TEST (EqSlotBankJson, SlotIndexRoundsHalfToEvenAndClamps)
{
    struct Row
    {
        const char* index;
        size_t expectedSlot;
    };

    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The result is then held in
    // 0..7, so 7.5 rounds to 8 and ends at 7. Text without a number counts as 0, true as 1, and
    // "nan" lands in slot 0.
    const Row rows[] = {
        { "5", 5 }, { "12", 7 }, { "-3", 0 }, { "2.5", 2 }, { "3.5", 4 }, { "0.5", 0 }, { "6.5", 6 },
        { "7.5", 7 }, { "2.4999", 2 }, { "1e300", 7 }, { "-1e300", 0 }, { "\"6\"", 6 }, { "\"abc\"", 0 },
        { "true", 1 }, { "null", 0 }, { "\"nan\"", 0 }, { "\"inf\"", 7 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (std::string ("slotIndex ") + row.index);
        const auto bank = parsed (std::string ("[ { \"slotIndex\": ") + row.index + ", \"uiName\": \"Target\" } ]");

        // Looks at the whole bank, so a write to a second slot shows up too. Default names count
        // from 1: index 0 holds "Slot 1".
        for (size_t i = 0; i < bank.size(); ++i)
            EXPECT_EQ (bank[i].uiName.toStdString(),
                       i == row.expectedSlot ? std::string ("Target") : "Slot " + std::to_string (i + 1));
    }
}

TEST (EqSlotBankJson, EntriesWithoutSlotIndexFillTheSlotsInOrder)
{
    // Two entries more than the bank has slots.
    std::string ten = "[";

    for (int i = 1; i <= 10; ++i)
        ten += (i > 1 ? ", " : "") + std::string ("{ \"uiName\": \"Entry ") + std::to_string (i) + "\" }";

    const auto bank = parsed (ten + "]");

    // Slot 0 still holding "Entry 1" shows that the ninth entry is dropped and does not wrap round
    // to the start.
    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_EQ (bank[i].uiName.toStdString(), "Entry " + std::to_string (i + 1));

    // Skipped elements and indexed entries do not advance the sequence.
    const auto mixed = parsed ("[ 7, { \"slotIndex\": 5, \"uiName\": \"Five\" }, { \"uiName\": \"First\" },"
                               "  \"text\", { \"uiName\": \"Second\" } ]");
    EXPECT_EQ (mixed[0].uiName.toStdString(), "First");
    EXPECT_EQ (mixed[1].uiName.toStdString(), "Second");
    // Only two entries took a place in the sequence, so slot 2 keeps its default name.
    EXPECT_EQ (mixed[2].uiName.toStdString(), "Slot 3");
    EXPECT_EQ (mixed[5].uiName.toStdString(), "Five");

    // An indexed entry still applies after the sequence is used up.
    const auto late = parsed (ten + ", { \"slotIndex\": 2, \"bakedMorph\": 1 } ]");
    // The name from the sequence survives, because the late entry carries only the morph value.
    EXPECT_EQ (late[2].uiName.toStdString(), "Entry 3");
    EXPECT_EQ (late[2].bakedMorph, 1.0f);
}

TEST (EqSlotBankJson, LaterEntriesOverwriteOnlyTheirOwnKeys)
{
    const auto bank = parsed ("{ \"slots\": ["
                              "  { \"slotIndex\": 1, \"uiName\": \"First\", \"bakedMorph\": 0.25, \"bakedDrive\": 0.5 },"
                              "  { \"slotIndex\": 1, \"bakedMorph\": 0.75 } ] }");
    // The second entry for slot 1 has neither name nor drive, so both stay as the first entry left
    // them. Entries merge; they do not start again from the defaults.
    EXPECT_EQ (bank[1].uiName.toStdString(), "First");
    EXPECT_EQ (bank[1].bakedMorph, 0.75f);
    EXPECT_EQ (bank[1].bakedDrive, 0.5f);
}

TEST (EqSlotBankJson, FramesAndTheirAliases)
{
    struct Row
    {
        const char* name;
        const char* keys;
        F expectedA;
        F expectedB;
    };

    // The short keys "a" and "b" take precedence over "frameA" and "frameB", but only with a
    // usable name: "HighPeak" replaces LowShelf, while "Shelfish" leaves it standing. Numbers are
    // refused even where they could be read as an enumerator's value. A frame that nothing sets
    // stays Peak, the default.
    const Row rows[] = {
        { "prefixed names", "\"frameA\": \"JLowShelf\", \"frameB\": \"JHighPeak\"", F::LowShelf, F::HighPeak },
        { "lower case with blanks", "\"frameA\": \"  jlowshelf \"", F::LowShelf, F::Peak },
        { "alias wins when it names a frame", "\"frameA\": \"LowShelf\", \"a\": \"HighPeak\"", F::HighPeak, F::Peak },
        { "alias that names no frame", "\"frameA\": \"LowShelf\", \"a\": \"Shelfish\"", F::LowShelf, F::Peak },
        { "alias alone", "\"b\": \"lowpeak\"", F::Peak, F::LowPeak },
        { "frame B alias over frame B", "\"frameB\": \"HighShelf\", \"b\": \"JPeak\"", F::Peak, F::Peak },
        { "not a frame name", "\"frameA\": \"Bell\", \"frameB\": \"LowShelf \"", F::Peak, F::LowShelf },
        { "a number is no frame", "\"frameA\": 3, \"frameB\": 4", F::Peak, F::Peak },
        { "an object is no frame", "\"frameA\": { \"name\": \"LowShelf\" }", F::Peak, F::Peak },
        { "keys in another case", "\"FrameA\": \"LowShelf\", \"A\": \"HighShelf\"", F::Peak, F::Peak },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto bank = parsed (std::string ("[ { ") + row.keys + " } ]");
        EXPECT_EQ (bank[0].frameA, row.expectedA);
        EXPECT_EQ (bank[0].frameB, row.expectedB);
    }
}

TEST (EqSlotBankJson, Names)
{
    struct Row
    {
        const char* name;
        const char* value;
        const char* expected;
    };

    // A name that is blank after trimming, and a null, object or array, keeps the name the slot
    // already has. Numbers and booleans take JUCE's text form, which is "1" for true.
    const Row rows[] = {
        { "plain", "\"Crane\"", "Crane" },
        { "trimmed", "\"  Crane Veil \\t\"", "Crane Veil" },
        { "only blanks", "\"   \"", "Slot 1" },
        { "empty", "\"\"", "Slot 1" },
        { "null", "null", "Slot 1" },
        { "number", "5", "5" },
        { "bool", "true", "1" },
        { "object", "{ \"text\": \"X\" }", "Slot 1" },
        { "array", "[ \"X\" ]", "Slot 1" },
        { "unicode escape", "\"Caf\\u00e9\"", "Caf\xc3\xa9" },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (parsed (std::string ("[ { \"uiName\": ") + row.value + " } ]")[0].uiName.toStdString(),
                   row.expected);
    }
}

TEST (EqSlotBankJson, NumbersConvertLikeVarsAndClampInSinglePrecision)
{
    struct Row
    {
        const char* name;
        const char* key;
        const char* value;
        // Picks the one field that the row's key should have changed.
        std::function<float (const EqSlot&)> member;
        float expected;
    };

    const auto morph = [] (const EqSlot& s) { return s.bakedMorph; };
    const auto aGain = [] (const EqSlot& s) { return s.frameAGainDb; };
    const auto aReso = [] (const EqSlot& s) { return s.frameAReso; };
    const auto bGain = [] (const EqSlot& s) { return s.frameBGainDb; };
    const auto bReso = [] (const EqSlot& s) { return s.frameBReso; };
    const auto drive = [] (const EqSlot& s) { return s.bakedDrive; };
    const auto split = [] (const EqSlot& s) { return s.bakedSplitHz; };
    const auto trim = [] (const EqSlot& s) { return s.bakedTrimDb; };

    // The rows pin the limits: gains at -18 and 18, reso at 0.3 and 8, split at 200 and 12000,
    // trim at -12 from below. A value without a number becomes 0 before clamping, so a split of 0
    // ends at 200 and a trim object at 0. 1e999 is too large even for a double and still clamps to
    // 12000.
    const std::vector<Row> rows = {
        { "morph in range", "bakedMorph", "0.72", morph, 0.72f },
        { "morph true", "bakedMorph", "true", morph, 1.0f },
        { "morph false", "bakedMorph", "false", morph, 0.0f },
        { "morph above 1", "bakedMorph", "1.5", morph, 1.0f },
        { "morph as leading-number string", "bakedMorph", "\"0.25 of it\"", morph, 0.25f },
        { "morph as text without a number", "bakedMorph", "\"half\"", morph, 0.0f },
        { "morph as array", "bakedMorph", "[ 0.75 ]", morph, 0.0f },
        { "morph null", "bakedMorph", "null", morph, 0.0f },
        { "morph \"nan\"", "bakedMorph", "\"nan\"", morph, 0.0f },
        { "frame A gain below", "frameAGainDb", "-30", aGain, -18.0f },
        { "frame A gain integer", "frameAGainDb", "-7", aGain, -7.0f },
        { "frame A reso 0.1", "frameAReso", "0.1", aReso, 0.3f },
        { "frame A reso at the bound", "frameAReso", "0.3", aReso, 0.3f },
        { "frame B gain above", "frameBGainDb", "25", bGain, 18.0f },
        { "frame B reso above", "frameBReso", "9", bReso, 8.0f },
        { "drive above", "bakedDrive", "2", drive, 1.0f },
        { "split 50000", "bakedSplitHz", "50000", split, 12000.0f },
        { "split 0", "bakedSplitHz", "0", split, 200.0f },
        { "split beyond float", "bakedSplitHz", "1e300", split, 12000.0f },
        { "split beyond double", "bakedSplitHz", "1e999", split, 12000.0f },
        { "split \"-inf\"", "bakedSplitHz", "\"-inf\"", split, 200.0f },
        { "trim \"-20\"", "bakedTrimDb", "\"-20\"", trim, -12.0f },
        { "trim -0.8", "bakedTrimDb", "-0.8", trim, -0.8f },
        { "trim object", "bakedTrimDb", "{ \"dB\": 3 }", trim, 0.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto bank = parsed (std::string ("[ { \"") + row.key + "\": " + row.value + " } ]");
        // Compared exactly: a clamped value must be the very float of the limit, such as 0.3f for
        // a reso of 0.1.
        EXPECT_EQ (row.member (bank[0]), row.expected);
    }
}

TEST (EqSlotBankJson, AbsentKeysKeepTheSlotsValues)
{
    // The built-in values differ from the plain defaults, so a field wrongly reset to its default
    // would be noticed.
    auto bank = test::builtInBankTable();
    const auto before = bank;
    ASSERT_TRUE (parseEqSlotBankJson ("[ { \"slotIndex\": 2, \"bakedDrive\": 0.5 } ]", bank));

    auto expected = before;
    // The one change expected in the whole bank: the drive of slot 2 goes from 0.1 to 0.5.
    expected[2].bakedDrive = 0.5f;
    test::expectSameBank (bank, expected);
}

} // namespace
} // namespace jovra
