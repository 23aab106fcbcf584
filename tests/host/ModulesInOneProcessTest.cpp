#include "HostedPlugin.h"
#include "Vst3ClassIds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
/** What the probe printed (its standard output and error, interleaved) and how it ended. */
struct ProbeRun
{
    std::string output;
    std::string ending; // "exit code 0" when it ran to the end
};

ProbeRun runProbe (const juce::StringArray& libraries)
{
    std::vector<std::string> args { JOVRA_MODULE_PROBE };
    for (const auto& library : libraries)
        args.push_back (library.toStdString());
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back (arg.data());
    argv.push_back (nullptr);

    // Spawned by hand rather than with juce::ChildProcess, which takes a child killed by a signal
    // (a crash, or a sanitizer report with abort_on_error) for one that exited with 0.
    int pipeEnds[2];
    if (pipe (pipeEnds) != 0)
        return { {}, "no pipe" };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose (&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose (&actions, pipeEnds[1]);
    pid_t pid = 0;
    const auto spawned = posix_spawn (&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy (&actions);
    close (pipeEnds[1]);

    ProbeRun run;
    if (spawned != 0)
    {
        close (pipeEnds[0]);
        run.ending = "did not start: " + std::string (std::strerror (spawned));
        return run;
    }

    char buffer[4096];
    for (ssize_t n; (n = read (pipeEnds[0], buffer, sizeof (buffer))) != 0;)
        if (n > 0)
            run.output.append (buffer, (size_t) n);
        else if (errno != EINTR)
            break;
    close (pipeEnds[0]);

    int status = 0;
    while (waitpid (pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    run.ending = WIFEXITED (status) ? "exit code " + std::to_string (WEXITSTATUS (status))
                                    : "killed by signal " + std::to_string (WTERMSIG (status));
    return run;
}

/** The probe's key=value report on each module, by the module's place in the order. */
std::map<int, std::map<juce::String, juce::String>> reportsIn (const std::string& output)
{
    std::map<int, std::map<juce::String, juce::String>> reports;
    for (const auto& line : juce::StringArray::fromLines (juce::String (output)))
    {
        const auto tokens = juce::StringArray::fromTokens (line, " ", "");
        if (tokens.size() < 2 || ! tokens[0].containsOnly ("0123456789"))
            continue;
        auto& report = reports[tokens[0].getIntValue()];
        for (int i = 1; i < tokens.size(); ++i)
            report[tokens[i].upToFirstOccurrenceOf ("=", false, false)] = tokens[i].fromFirstOccurrenceOf ("=", false, false);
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

    const auto run = runProbe (libraries);
    ASSERT_EQ (run.ending, "exit code 0") << run.output;
    EXPECT_TRUE (juce::String (run.output).trimEnd().endsWith ("\ndone")) << run.output;
    const auto reports = reportsIn (run.output);
    ASSERT_EQ (reports.size(), editions.size()) << run.output;

    for (size_t i = 0; i < editions.size(); ++i)
    {
        const auto& edition = *editions[i];
        SCOPED_TRACE (edition.name);
        const auto found = reports.find ((int) i);
        ASSERT_NE (found, reports.end()) << run.output;
        const auto valueOf = [&values = found->second] (const char* key)
        {
            const auto v = values.find (key);
            return v == values.end() ? juce::String ("(missing)") : v->second;
        };

        EXPECT_EQ (valueOf ("class"), edition.name) << run.output;
        EXPECT_EQ (valueOf ("cid"), juce::String (host::upperHex (host::audioModuleId (edition)))) << run.output;
        EXPECT_EQ (valueOf ("variant"), edition.variantId) << run.output;
        EXPECT_EQ (valueOf ("audio"), "filtered") << run.output;
    }
}

// The standard edition first, opened with RTLD_GLOBAL; then the other two, in both orders.
INSTANTIATE_TEST_SUITE_P (StandardGlobalFirst, ModulesInOneProcess,
                          testing::Values (std::vector<std::string> { "Jovra2", "JovraGarvo2", "JovraVesk2" },
                                           std::vector<std::string> { "Jovra2", "JovraVesk2", "JovraGarvo2" }),
                          [] (const testing::TestParamInfo<std::vector<std::string>>& info)
                          { return std::string ("Then") + info.param[1] + "Then" + info.param[2]; });
