#include "OddBankFilePath.h"

#include <gtest/gtest.h>

// The bank location is a build setting (JOVRA_BANK_FILE) written into a header by CMake; a path
// that came out changed (a backslash read as an escape, a quote ending the text early) would
// silently never be found. The test build writes this odd path the same way.
TEST (BankFileSetting, EveryCharacterOfThePathReachesTheCodeAsWritten)
{
    EXPECT_STREQ (JOVRA_ODD_BANK_FILE, "C:\\banks\\new \"bank\" ;#$@%\\x41\\101 \xc3\xa9.json");
}
