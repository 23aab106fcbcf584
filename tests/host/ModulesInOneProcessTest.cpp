#include "HostedPlugin.h"
#include "Vst3ClassIds.h"

#include <map>
#include <string>
#include <vector>

// Some Linux hosts and plug-in wrappers open a module with RTLD_GLOBAL, so that its exported
// symbols come first for every module opened after it. With the standard edition opened that way,
// the Garvo and Vesk modules must still answer as themselves: their factories name their own
// class and code, and an instance from each is that edition's processor and filters audio.
//
// JovraModuleProbe opens the modules in the order given, in a process of its own, so no module
// has been opened before (which would hide the order) whatever else runs in this one.
namespace
{
struct ModuleReport
{
    std::map<juce::String, juce::String> values; // class, cid, variant, audio
    juce::String line;
};

/** The probe's report on each module, by module library path. */
std::map<juce::String, ModuleReport> probe (const juce::StringArray& libraries, juce::String& output)
{
    juce::ChildProcess process;
    juce::StringArray command { JOVRA_MODULE_PROBE };
    command.addArray (libraries);
    if (! process.start (command, juce::ChildProcess::wantStdOut))
    {
        output = "the probe did not start";
        return {};
    }
    output = process.readAllProcessOutput();
    if (! process.waitForProcessToFinish (60000) || process.getExitCode() != 0)
    {
        output << "\n(the probe did not finish with exit code 0)";
        return {};
    }

    std::map<juce::String, ModuleReport> reports;
    for (const auto& line : juce::StringArray::fromLines (output))
    {
        auto tokens = juce::StringArray::fromTokens (line, " ", "");
        if (tokens.isEmpty())
            continue;
        auto& report = reports[tokens[0]];
        report.line = line;
        for (int i = 1; i < tokens.size(); ++i)
            report.values[tokens[i].upToFirstOccurrenceOf ("=", false, false)] = tokens[i].fromFirstOccurrenceOf ("=", false, false);
    }
    return reports;
}

class ModulesInOneProcess : public testing::TestWithParam<std::vector<std::string>>
{
};
} // namespace

TEST_P (ModulesInOneProcess, EachAnswersAsItsOwnEdition)
{
    std::vector<const host::Edition*> editions;
    juce::StringArray libraries;
    for (const auto& name : GetParam())
    {
        const auto* edition = host::editionNamed (name);
        ASSERT_NE (edition, nullptr);
        editions.push_back (edition);
        libraries.add (host::moduleLibraryOf (*edition).getFullPathName());
    }

    juce::String output;
    const auto reports = probe (libraries, output);
    ASSERT_EQ (reports.size(), editions.size()) << output;

    for (size_t i = 0; i < editions.size(); ++i)
    {
        const auto& edition = *editions[i];
        SCOPED_TRACE (edition.name);
        const auto found = reports.find (libraries[(int) i]);
        ASSERT_NE (found, reports.end()) << output;
        const auto& values = found->second.values;
        const auto valueOf = [&values] (const char* key)
        {
            const auto v = values.find (key);
            return v == values.end() ? juce::String ("(missing)") : v->second;
        };

        EXPECT_EQ (valueOf ("class"), edition.name) << found->second.line;
        EXPECT_EQ (valueOf ("cid"), juce::String (host::upperHex (host::audioModuleId (edition)))) << found->second.line;
        EXPECT_EQ (valueOf ("variant"), edition.variantId) << found->second.line;
        EXPECT_EQ (valueOf ("audio"), "filtered") << found->second.line;
    }
}

// The standard edition first, opened with RTLD_GLOBAL; then the other two, in both orders.
INSTANTIATE_TEST_SUITE_P (StandardGlobalFirst, ModulesInOneProcess,
                          testing::Values (std::vector<std::string> { "Jovra2", "JovraGarvo2", "JovraVesk2" },
                                           std::vector<std::string> { "Jovra2", "JovraVesk2", "JovraGarvo2" }),
                          [] (const testing::TestParamInfo<std::vector<std::string>>& info)
                          { return std::string ("Then") + info.param[1] + "Then" + info.param[2]; });
