// Programs a test runs in processes of their own: started without a shell
// (each argument reaches the program as given) and with the test program's
// environment.
#ifndef TREVALDER_TEST_CHILD_PROCESS_H
#define TREVALDER_TEST_CHILD_PROCESS_H

#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace Trevalder
{

// Starts args[0] with the arguments after it; the process id, or -1 when it
// could not be started.
inline pid_t StartProgram(const std::vector<std::string>& args)
{
    std::vector<std::string> copies(args);
    std::vector<char*> argv;
    for (std::string& arg : copies)
    {
        argv.push_back(&arg[0]);
    }
    argv.push_back(0);
    pid_t pid = -1;
    return !args.empty() && posix_spawn(&pid, argv[0], 0, 0, &argv[0], environ) == 0 ? pid : -1;
}

// Waits for a process started here to end; its exit status, or -1 when it
// did not exit (it was killed).
inline int ExitStatusOf(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Runs the program to its end; its exit status, or -1.
inline int RunProgram(const std::vector<std::string>& args)
{
    return ExitStatusOf(StartProgram(args));
}

} // namespace Trevalder

#endif
