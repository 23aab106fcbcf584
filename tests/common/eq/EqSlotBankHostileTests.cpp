#include "EqSlotExpectations.h"
#include "eq/EqSlotBank.h"
#include "eq/EqSlotBankJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if JUCE_LINUX || JUCE_MAC
 #include <sys/stat.h>
 #include <sys/wait.h>
 #include <unistd.h>
#endif

// Bank texts on which JUCE's JSON reader overflows its integers (undefined behaviour): refused as a
// whole before the reader sees them, while numbers of every length a bank can use still read.
namespace jovra
{
namespace
{

TEST (EqSlotBankHostileJson, NumbersTooLongForJucesReaderAreRefused)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases {
        { "19-digit integer", "[ { \"bakedSplitHz\": 5555555555555555555 } ]" },
        { "19-digit integer part of a decimal", "[ { \"bakedSplitHz\": 5555555555555555555.5 } ]" },
        { "negative 19-digit integer", "[ { \"bakedTrimDb\": -  9999999999999999999 } ]" },
        { "10-digit exponent", "[ { \"bakedMorph\": 1e1000000000 } ]" },
        { "10-digit negative exponent", "[ { \"bakedMorph\": 1.5E-1234567890 } ]" },
        { "minus before a letter", "[ { \"bakedTrimDb\": -x } ]" },
    };
    for (const auto& c : cases)
    {
        auto bank = makeDefaultEqSlotBank();
        EXPECT_FALSE (parseEqSlotBankJson (c.text, bank)) << c.name;
        SCOPED_TRACE (c.name);
        test::expectSameBank (bank, makeDefaultEqSlotBank());
    }
}

TEST (EqSlotBankHostileJson, NumbersOfEveryUsableLengthRead)
{
    struct Case
    {
        const char* name;
        std::string text;
        float splitHz;
    };
    const std::vector<Case> cases {
        { "18-digit integer", "[ { \"bakedSplitHz\": 999999999999999999 } ]", 12000.0f },
        { "leading zeros do not count", "[ { \"bakedSplitHz\": 000000000000000000000300 } ]", 300.0f },
        { "long fraction", "[ { \"bakedSplitHz\": 300.12345678901234567890123456789 } ]", 300.12345678901234567890f },
        { "9-digit exponent", "[ { \"bakedSplitHz\": 3e-999999999 } ]", 200.0f },
        { "exponent with leading zeros", "[ { \"bakedSplitHz\": 3e00000000000000000003 } ]", 3000.0f },
        { "long exponent inside a string", "[ { \"bakedSplitHz\": \"1e99999999999999999999\" } ]", 12000.0f },
        { "long digits inside a name", "[ { \"uiName\": \"99999999999999999999999 -x\", \"bakedSplitHz\": 250 } ]", 250.0f },
        { "negative number", "[ { \"bakedSplitHz\": -5 } ]", 200.0f },
    };
    for (const auto& c : cases)
    {
        auto bank = makeDefaultEqSlotBank();
        EXPECT_TRUE (parseEqSlotBankJson (c.text, bank)) << c.name;
        EXPECT_FLOAT_EQ (bank[0].bakedSplitHz, c.splitHz) << c.name;
    }
}

#if JUCE_LINUX || JUCE_MAC
// Root reads any file whatever its mode (and CI runs as root), so there the load runs in a child
// process that first gives up root for the unprivileged "nobody".
TEST (EqSlotBankUnreadableFile, FileWithoutReadPermissionLeavesTheBuiltInBank)
{
    const auto file = juce::File::createTempFile (".json");
    ASSERT_TRUE (file.replaceWithText ("[ { \"uiName\": \"Unreadable\" } ]"));
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0), 0);

    if (::geteuid() != 0)
    {
        test::expectSameBank (loadEqSlotBank (file), test::builtInBankTable());
    }
    else
    {
        const pid_t child = ::fork();
        ASSERT_NE (child, -1);

        if (child == 0)
        {
            constexpr uid_t nobody = 65534;
            if (::setgid (nobody) != 0 || ::setuid (nobody) != 0)
                ::_exit (2);
            // The child's expectations print there; its exit status carries the verdict.
            test::expectSameBank (loadEqSlotBank (file), test::builtInBankTable());
            ::_exit (::testing::Test::HasFailure() ? 1 : 0);
        }

        int status = 0;
        ASSERT_EQ (::waitpid (child, &status, 0), child);
        ASSERT_TRUE (WIFEXITED (status));
        EXPECT_EQ (WEXITSTATUS (status), 0) << "1: the unreadable file changed the bank, 2: could not drop root";
    }

    file.deleteFile();
}
#endif

} // namespace
} // namespace jovra
