#pragma once

#include <juce_core/juce_core.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace host
{

/** A private Xvfb server for the lifetime of this object. Xvfb picks a free display number and
    reports it through -displayfd, so parallel test processes never collide. */
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int fds[2];
        if (::pipe (fds) != 0)
            return;

        pid = ::fork();
        if (pid == 0)
        {
            ::close (fds[0]);
            const auto fd = std::to_string (fds[1]);
            ::execlp ("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24",
                      "-nolisten", "tcp", "-noreset", (char*) nullptr);
            ::_exit (127);
        }
        ::close (fds[1]);

        std::string number;
        char c;
        while (pid > 0 && ::read (fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close (fds[0]);

        if (! number.empty())
        {
            name = ":" + number;
            ::setenv ("DISPLAY", name.c_str(), 1);
        }
    }

    ~VirtualDisplay()
    {
        if (pid > 0)
        {
            ::kill (pid, SIGTERM);
            ::waitpid (pid, nullptr, 0);
        }
    }

    bool isRunning() const { return ! name.empty(); }
    const std::string& getName() const { return name; }

private:
    pid_t pid = -1;
    std::string name;

    JUCE_DECLARE_NON_COPYABLE (VirtualDisplay)
};

} // namespace host
